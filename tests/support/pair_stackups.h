// Stack-ups for the tests of the pair models.
#pragma once

#include "models/pair_geometry.h"

namespace veltramond {

// A substrate of er, height h and strips of thickness t (inch), without
// loss.
inline PairStackup losslessStackup(float er, float h, float t) {
  PairStackup s;
  s.er = er;
  s.heightInch = h;
  s.thicknessInch = t;
  return s;
}

}  // namespace veltramond
