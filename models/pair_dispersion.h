// Frequency dispersion of both modes of an edge-coupled pair.
#pragma once

#include "models/cross_section.h"
#include "models/pair_modes.h"

namespace veltramond {

// Both modes of the pair at frequencyGhz, from their static values
// `statics` (pairStatic of the same pair). At zero frequency and on an air
// substrate the static values stand.
PairModes pairDispersive(const CrossSection& pair, const PairModes& statics, float frequencyGhz);

}  // namespace veltramond
