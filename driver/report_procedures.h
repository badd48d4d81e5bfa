// The three report procedures: parameter block, column headings and rows.
#pragma once

#include "driver/console.h"
#include "driver/report_values.h"
#include "driver/state.h"

namespace veltramond {

// Option 1 of both functions: impedance, dispersion and losses versus width.
void impedanceReport(State& st, Console& con, ReportValues& rv);
// Option 2 of both functions: sensitivities of the dispersive impedance.
void sensitivityReport(State& st, Console& con, ReportValues& rv);
// ANALYSIS option 3: frequency sweep of one line with its mode cutoffs.
void frequencyReport(State& st, Console& con, ReportValues& rv);

}  // namespace veltramond
