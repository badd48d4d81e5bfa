// Strip-width synthesis for a wanted dispersive impedance.
#pragma once

#include "models/line_results.h"

namespace veltramond {

// Finds the width w whose dispersive impedance at f matches zod within a
// relative 0.0001 (isyne = 0; r.msimp1 and r.mszo1 then describe w). On
// failure isyne = 1, w holds the closed-form estimate and the records are as
// they were; telling the user is the caller's part.
void mswh(Results& r, float er, float f, float h1, float h2, int& isyne, float t, float& w,
          float zod);

}  // namespace veltramond
