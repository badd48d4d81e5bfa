// The program description and the choice of the program function.
#pragma once

#include "input/state.h"
#include "text/console.h"

namespace veltramond {

// Shows the description and the function menu; ifunc keeps its value (2 on
// entry) unless the choice is above 0, and is held to at most 2.
void programFunctionMenu(Selections& selections, Console& con);

}  // namespace veltramond
