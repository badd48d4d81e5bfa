// Normalised sensitivities of the dispersive impedance.
#pragma once

#include "models/line_results.h"

namespace veltramond {

// Writes r.mssen1; on return r.msimp1 and r.mszo1 describe the nominal line.
void mssen(Results& r, float er, float f, float h1, float h2, float t, float w);

}  // namespace veltramond
