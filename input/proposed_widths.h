// The frequency analysis's one strip width, asked after proposing the
// widths of three impedances at the middle of the band.
#pragma once

#include "input/state.h"
#include "text/console.h"

namespace veltramond {

// Synthesises the widths for 20 ohms, for 100 ohms (stepping down to 90, 80,
// 70 and 60 while the synthesis fails) and for 50 ohms at the middle of
// fmin..fmax, shows them and sets wdef from the answer.
void proposedWidths(State& st, Console& con, float fmax);

}  // namespace veltramond
