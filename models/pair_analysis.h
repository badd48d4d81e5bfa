// Everything the pair models compute for one pair of strips at one frequency.
#pragma once

#include "models/pair_derived.h"
#include "models/pair_geometry.h"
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

// Both modes of the strips on the stack-up at frequencyGhz (statically at 0).
PairModes pairModesAt(const PairStackup& stackup, const PairStrips& strips, float frequencyGhz);

PairAnalysis analysePair(const PairStackup& stackup, const PairStrips& strips, float frequencyGhz);

}  // namespace veltramond
