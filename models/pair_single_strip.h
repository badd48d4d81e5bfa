// The single strip as the coupled-pair models use it: the strip of a pair's
// width, open above, taken from the single strip's models.
#pragma once

#include "models/cross_section.h"
#include "models/dispersion_terms.h"
#include "models/static_line.h"

namespace veltramond {

// The open zero-thickness strip of normalised width u = W/H on er.
StaticLine openThinStrip(float er, float u);

// The widening du of the normalised width u of a strip of normalised
// thickness T = t/H on er by which the single strip's thickness correction
// makes it a thin strip (Hammerstad-Jensen; on air, er = 1, du1; on the
// substrate dur).
float thicknessWidening(float er, float thicknessOverHeight, float u);

// One strip of the pair, alone and open above: the pair models leave a
// cover out.
CrossSection singleStripOf(const CrossSection& pair);

// The single strip of the pair at a frequency, as the pair's dispersion
// shares it: the terms and factors of its dispersion model, its dispersive
// impedance and its effective dielectric constants.
struct SingleStripAtFrequency {
  DispersionTerms terms;      // of the substrate at the frequency
  DispersionFactors factors;  // at the strips' width; only for dispersive terms
  float impedanceOhm = 0;     // Z0(f) of the strip with its thickness, open
  float staticEr = 0;         // its effective dielectric constant ee(0)
  float dispersiveEr = 0;     // and ee(f)
};

SingleStripAtFrequency singleStripAtFrequency(const CrossSection& pair, float frequencyGhz);

}  // namespace veltramond
