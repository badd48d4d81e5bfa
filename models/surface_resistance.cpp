#include "models/surface_resistance.h"

#include <cmath>

#include "models/line_constants.h"
#include "models/whole_powers.h"

namespace veltramond {

namespace {

constexpr float uo = 1256.6f;  // permeability of free space, H/m times 1e9

}  // namespace

float roughSurfaceResistance(float f, float res, float sr) {
  // surface resistance, corrected for roughness against the skin depth
  float rs = std::sqrt(f * pi * uo / res);
  const float om = 2.0f * pi * f;
  const float sd = std::sqrt(2.0f / (om * uo * res));
  const float tp = 1.4f * pow2(sr / sd);
  rs = rs * (1.0f + (2.0f / pi) * std::atan(tp));
  return rs;
}

}  // namespace veltramond
