#include "models/width_functions.h"

#include <cmath>

#include "models/physical_constants.h"
#include "models/whole_powers.h"

namespace veltramond {

float widthExponent(float x) {
  return -std::pow(30.666f / x, 0.7528f);
}

float widthFunction(float s) {
  if (s < -44.0f) return 6.0f;  // narrow strip: the exponential term is dropped
  return 6.0f + (2.0f * pi - 6.0f) * std::exp(s);
}

float airLineImpedance(float x, float fx) {
  float z01 = fx / x + std::sqrt(1.0f + pow2(2.0f / x));  // argument of the logarithm
  z01 = freeSpaceImpedanceOhm / (2.0f * pi) * std::log(z01);
  return z01;
}

float fillingFactorSubstrate(float er) {
  return -0.564f * std::pow((er - 0.9f) / (er + 3.0f), 0.053f);
}

float fillingFactor(float x, float b) {
  const float x2 = pow2(x);
  const float faan = (x2 + 0.0003698f) * x2;
  const float faad = pow4(x) + 0.432f;
  const float faa = faan / faad;
  const float saa = 1.0f + pow3(x / 18.1f);
  const float a = 1.0f + std::log(faa) * 0.020408163f + std::log(saa) * 0.053475935f;
  const float aj = a * b;
  const float aqi = 1.0f + 10.0f / x;
  const float qi = std::pow(aqi, aj);
  return qi;
}

}  // namespace veltramond
