// Conductor and dielectric losses of each mode of an edge-coupled pair.
#pragma once

#include "models/cross_section.h"
#include "models/pair_modes.h"

namespace veltramond {

// Positive attenuations, dB/inch.
struct ModeLosses {
  float conductorDbPerInch = 0;
  float dielectricDbPerInch = 0;
  float totalDbPerInch = 0;
};

struct PairLosses {
  ModeLosses even;
  ModeLosses odd;
};

// The losses of both modes of the pair at frequencyGhz, given both modes
// there (pairDispersive of the same pair). Zero frequency: no loss.
PairLosses pairLosses(const CrossSection& pair, const PairModes& atFrequency, float frequencyGhz);

}  // namespace veltramond
