// Everything the pair models compute for one pair of strips at one frequency.
#pragma once

#include "models/cross_section.h"
#include "models/pair_derived.h"
#include "models/pair_losses.h"
#include "models/pair_modes.h"

namespace veltramond {

struct PairAnalysis {
  PairModes statics;               // quasi-static modes
  PairModes atFrequency;           // the modes at the frequency
  PairDerived derivedStatic;       // from the static impedances
  PairDerived derivedAtFrequency;  // from the impedances at the frequency
  PairLosses losses;               // at the frequency
};

// Both modes of the pair at frequencyGhz (statically at 0).
PairModes pairModesAt(const CrossSection& pair, float frequencyGhz);

PairAnalysis analysePair(const CrossSection& pair, float frequencyGhz);

}  // namespace veltramond
