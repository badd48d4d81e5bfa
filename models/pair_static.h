// Static (quasi-TEM) even- and odd-mode model of an edge-coupled pair.
#pragma once

#include "models/pair_geometry.h"
#include "models/pair_modes.h"

namespace veltramond {

// The quasi-static impedances and effective dielectric constants of both
// modes of the strips on the stack-up (its loss data play no part).
PairModes pairStatic(const PairStackup& stackup, const PairStrips& strips);

}  // namespace veltramond
