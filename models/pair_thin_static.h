// Static even- and odd-mode model of a pair of strips without thickness.
#pragma once

#include "models/pair_modes.h"

namespace veltramond {

// The quasi-static modes of two open zero-thickness strips of normalised
// width u = W/H and normalised gap g = S/H on er (Kirschning-Jansen 1984).
PairModes thinPairStatic(float er, float u, float g);

}  // namespace veltramond
