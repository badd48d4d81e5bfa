// The input routine: the defaults file on the first call, then the design
// dialog that fills the design state for the next report.
#pragma once

#include "input/state.h"
#include "text/console.h"
#include "text/run_env.h"

namespace veltramond {

// Entry chosen by st.selections.next: a new option, a new design, or else the
// first call of the run. Returns with next = NextPass::end when the
// defaults file is faulty; a missing defaults file ends the run (RunStop).
void msinput(State& st, Console& con, const RunEnv& env);

}  // namespace veltramond
