// Frequency dispersion of both modes of an edge-coupled pair.
#pragma once

#include "models/pair_geometry.h"
#include "models/pair_modes.h"

namespace veltramond {

// Both modes of the strips at frequencyGhz, from their static values
// `statics` (pairStatic of the same strips). At zero frequency and on an air
// substrate the static values stand.
PairModes pairDispersive(const PairStackup& stackup, const PairStrips& strips,
                         const PairModes& statics, float frequencyGhz);

}  // namespace veltramond
