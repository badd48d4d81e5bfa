// Cutoff frequencies of the lowest TE and TM higher-order modes, from the
// static line values.
#include "models/mode_cutoffs.h"

#include <cmath>

#include "models/physical_constants.h"

namespace veltramond {

ModeCutoffs modeCutoffs(const Substrate& substrate, const StaticLine& statics) {
  const float er = substrate.er;
  const float h1 = substrate.heightInch;
  ModeCutoffs cutoffs;

  // TM mode of the substrate; an air substrate has none
  if (er != 1.0f) {
    cutoffs.tmGhz =
        (lightInchPerNs / (2.0f * pi * h1)) * std::sqrt(2.0f / (er - 1.0f)) * std::atan2(er, 1.0f);
  }

  // TE mode: a transverse resonance across the strip
  cutoffs.teGhz =
      statics.impedanceOhm * std::sqrt(er / statics.effectiveEr) / (2.0f * h1 * mu0NhPerInch);
  return cutoffs;
}

}  // namespace veltramond
