#include "models/surface_resistance.h"

#include <cmath>

#include "models/physical_constants.h"
#include "models/whole_powers.h"

namespace veltramond {

float roughSurfaceResistance(float f, float conductivitySPerM, float sr) {
  constexpr float mu0 = mu0HPerMTimes1e9;
  const float res = conductivitySPerM;
  float rs = std::sqrt(f * pi * mu0 / res);
  const float om = 2.0f * pi * f;
  const float sd = std::sqrt(2.0f / (om * mu0 * res));  // skin depth
  const float tp = 1.4f * pow2(sr / sd);
  rs = rs * (1.0f + (2.0f / pi) * std::atan(tp));
  return rs;
}

}  // namespace veltramond
