// The ranges that the reports step through: impedances, strip widths or
// frequencies. Each sets its minimum and step and the step count l.
#pragma once

#include "input/state.h"
#include "text/console.h"

namespace veltramond {

void impedanceRange(State& st, Console& con);
void widthRange(State& st, Console& con);
// Returns the stop frequency, not below the start frequency.
float frequencyRange(State& st, Console& con);

}  // namespace veltramond
