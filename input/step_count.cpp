#include "input/step_count.h"

#include <cmath>

namespace veltramond {

int stepCount(float max, float min, float step) {
  const float d = max - min;
  const float r = 1.0f / step;
  const float v = std::fma(d, r, 0.0001f);
  // Beyond the integer range (or not a number): one row only, instead of a
  // table that would run for hours.
  const float kIntegerLimit = 2147483648.0f;
  if (!(std::fabs(v) < kIntegerLimit)) return 0;
  return static_cast<int>(v);
}

}  // namespace veltramond
