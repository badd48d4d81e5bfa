// One run of the calculator over the given console streams.
#pragma once

#include <istream>
#include <ostream>

#include "text/run_env.h"

namespace veltramond {

// Runs the main loop and returns the exit status: 0 on a normal end, 2 when
// the run was stopped by an input or file error (reported on `err`).
int runProgram(std::istream& in, std::ostream& out, std::ostream& err, const RunEnv& env);

}  // namespace veltramond
