// Static (quasi-TEM) even- and odd-mode model of an edge-coupled pair.
#pragma once

#include "models/cross_section.h"
#include "models/pair_modes.h"

namespace veltramond {

// The quasi-static impedances and effective dielectric constants of both
// modes of the pair, open above (a cover, and the loss data, play no part).
PairModes pairStatic(const CrossSection& pair);

}  // namespace veltramond
