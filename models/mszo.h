// Frequency dispersion of the effective dielectric constant and impedance.
#pragma once

#include "models/line_results.h"

namespace veltramond {

// The static ef and zo of the line (from msimp) carried to frequency f, GHz.
void mszo(Mszo1& mszo1, float ef, float er, float f, float h1, float w, float zo);

}  // namespace veltramond
