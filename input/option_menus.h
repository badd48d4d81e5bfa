// The option menus of the two program functions and the frequency at which
// dispersion or sensitivities are evaluated.
#pragma once

#include "input/state.h"
#include "text/console.h"

namespace veltramond {

// ANALYSIS options 1 to 3; blank, 0 or below and above 3 select 3.
void analysisOptionMenu(Selections& selections, Console& con);
// SYNTHESIS options 1 and 2; blank, 0 or below and above 2 select 1.
void synthesisOptionMenu(Selections& selections, Console& con);

// fdef from the answer when it is above 0, else from the defaults file.
void dispersionFrequency(State& st, Console& con);
void sensitivityFrequency(State& st, Console& con);

}  // namespace veltramond
