// The second half of the design dialog: option, evaluation frequency, range
// or strip width, and storage. On a new option it is the whole dialog.
#pragma once

#include "input/state.h"
#include "text/console.h"

namespace veltramond {

void optionsDialog(State& st, Console& con);

}  // namespace veltramond
