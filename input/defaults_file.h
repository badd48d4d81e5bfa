// The defaults file: 17 records read once at the start of the run.
#pragma once

#include "input/state.h"
#include "text/console.h"
#include "text/run_env.h"

namespace veltramond {

inline constexpr const char* kDefaultsFileName = "Veltramond.DEF";

// Reads the defaults file of env.dir into the design state and its fallbacks.
// A missing or unopenable file ends the run (RunStop); an entry that is
// missing or faulty is reported on the console, followed by a pause, and
// returns false.
bool readDefaultsFile(State& st, Console& con, const RunEnv& env);

}  // namespace veltramond
