// The input routine: the defaults file on the first call, then the design
// dialog that fills the design state for the next report.
#pragma once

#include "input/state.h"
#include "text/console.h"
#include "text/run_env.h"

namespace veltramond {

// Entry chosen by st.selections.isel: 1 = new option, 2 = new design, any other
// value = first call of the run. Returns with isel = -1 when the defaults
// file is faulty; a missing defaults file ends the run (RunStop).
void msinput(State& st, Console& con, const RunEnv& env);

}  // namespace veltramond
