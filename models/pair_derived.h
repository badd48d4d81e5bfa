// What a pair's two mode impedances mean to its user.
#pragma once

#include "models/pair_modes.h"

namespace veltramond {

struct PairDerived {
  float differentialOhm = 0;  // 2 Zodd: the impedance between the two strips
  float commonModeOhm = 0;    // Zeven/2: both strips together against ground
  float couplingDb = 0;       // 20 log10((Ze - Zo)/(Ze + Zo)), the coupling of a
                              // quarter-wave coupler; -infinity without coupling
};

PairDerived pairDerived(const PairModes& modes);

}  // namespace veltramond
