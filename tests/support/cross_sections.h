// Lines for the tests of the line models, built from the numbers the tests
// name them by.
#pragma once

#include "models/cross_section.h"
#include "models/static_line.h"

namespace veltramond {

// A rectangular strip of width w and thickness t on er, h1 under a cover h2
// above the substrate (lengths in inches), without loss data.
inline CrossSection coveredLine(float er, float h1, float h2, float t, float w) {
  CrossSection line;
  line.substrate.er = er;
  line.substrate.heightInch = h1;
  line.coverHeightInch = h2;
  line.strips = rectangularStrips(w, t);
  return line;
}

// A strip of width w without thickness on er, h1, open above.
inline CrossSection openStrip(float er, float h1, float w) {
  CrossSection line;
  line.substrate.er = er;
  line.substrate.heightInch = h1;
  line.strips = rectangularStrips(w, 0.0f);
  return line;
}

// coveredLine with the loss data: the substrate's loss tangent, the metal's
// conductivity (S/m) and RMS roughness (m).
inline CrossSection lossyLine(float er, float h1, float h2, float t, float w, float lossTangent,
                              float conductivitySPerM, float roughnessM) {
  CrossSection line = coveredLine(er, h1, h2, t, w);
  line.substrate.lossTangent = lossTangent;
  line.metal = {conductivitySPerM, roughnessM};
  return line;
}

// The static values a test hands to a model that continues from them.
inline StaticLine staticValues(float effectiveEr, float impedanceOhm) {
  StaticLine s;
  s.effectiveEr = effectiveEr;
  s.impedanceOhm = impedanceOhm;
  return s;
}

}  // namespace veltramond
