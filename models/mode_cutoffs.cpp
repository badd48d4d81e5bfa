// Cutoff frequencies of the lowest TE and TM higher-order modes, from the
// static line values.
#include "models/mode_cutoffs.h"

#include <cmath>

#include "models/physical_constants.h"

namespace veltramond {

namespace {

constexpr float ceiling = 99.9999f;  // highest TE cutoff; TM cutoff of an air line, GHz

}  // namespace

float teCutoffGhz(float ef, float er, float h1, float zo) {
  // a transverse resonance across the strip
  return zo * std::sqrt(er / ef) / (2.0f * h1 * mu0NhPerInch);
}

ModeCutoffs modeCutoffs(float ef, float er, float h1, float zo) {
  // TM mode of the substrate; an air substrate has none
  float tmc = ceiling;
  if (er != 1.0f) {
    tmc =
        (lightInchPerNs / (2.0f * pi * h1)) * std::sqrt(2.0f / (er - 1.0f)) * std::atan2(er, 1.0f);
  }

  // TE mode across the strip
  float tec = teCutoffGhz(ef, er, h1, zo);
  if (tec > ceiling) tec = ceiling;

  return {tec, tmc};
}

}  // namespace veltramond
