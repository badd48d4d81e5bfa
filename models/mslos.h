// Conductor, dielectric and radiation losses, unloaded Q and wavelength.
#pragma once

#include "models/line_results.h"

namespace veltramond {

// Reads r.mszo1.eff of the same line and frequency; writes r.mslos1 and, when
// the conductor loss is computed, leaves r.msimp1 at the nominal line.
void mslos(Results& r, float er, float f, float h1, float h2, float res, float sr, float t,
           float tlos, float w);

}  // namespace veltramond
