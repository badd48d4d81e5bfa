// The three report procedures: parameter block, column headings and rows.
#pragma once

#include "input/state.h"
#include "text/console.h"

namespace veltramond {

// Option 1 of both functions: impedance, dispersion and losses versus width,
// at the report frequency fGhz.
void impedanceReport(const State& st, Console& con, float fGhz);
// Option 2 of both functions: sensitivities of the dispersive impedance at
// the report frequency fGhz.
void sensitivityReport(const State& st, Console& con, float fGhz);
// ANALYSIS option 3: frequency sweep of the line of width wInch, with its
// mode cutoffs.
void frequencyReport(const State& st, Console& con, float wInch);

}  // namespace veltramond
