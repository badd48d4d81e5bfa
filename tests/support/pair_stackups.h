// Stack-ups for the tests of the pair models.
#pragma once

#include "models/cross_section.h"

namespace veltramond {

// A substrate of er, height h and strips of thickness t (inch), without
// loss; the strips' width and gap are the test's to set (pairOf).
inline CrossSection losslessStackup(float er, float h, float t) {
  CrossSection s;
  s.substrate.er = er;
  s.substrate.heightInch = h;
  s.strips.thicknessInch = t;
  return s;
}

// The pair of strips w wide and s apart on the stack-up.
inline CrossSection pairOf(const CrossSection& stackup, float w, float s) {
  return withGap(withWidth(stackup, w), s);
}

}  // namespace veltramond
