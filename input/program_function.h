// The program description and the choice of the program function.
#pragma once

#include "input/state.h"
#include "text/console.h"

namespace veltramond {

// Shows the description and the function menu. A choice of 1 selects
// ANALYSIS, one of 2 or above SYNTHESIS; 0 or below (a blank answer) keeps
// the function as it was (SYNTHESIS on entry).
void programFunctionMenu(Selections& selections, Console& con);

}  // namespace veltramond
