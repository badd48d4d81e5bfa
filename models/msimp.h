// Static (quasi-TEM) impedance model of a microstrip line.
#pragma once

#include "models/line_results.h"

namespace veltramond {

// Static impedance, effective dielectric constant, W/H1, effective width and
// air-line impedance of the strip (er, h1, h2, t, w) into `msimp1`.
void msimp(Msimp1& msimp1, float er, float h1, float h2, float t, float w);

}  // namespace veltramond
