// The swept value of a row: minimum + il x step, the product and the sum
// formed in higher precision and rounded once.
#pragma once

#include <cmath>

namespace veltramond {

inline float rowValue(float minimum, int il, float step) {
  return std::fma(static_cast<float>(il), step, minimum);
}

}  // namespace veltramond
