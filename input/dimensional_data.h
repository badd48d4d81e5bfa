// The substrate of the line: heights H1 and H2, Er and the loss tangent.
#pragma once

#include "input/state.h"
#include "text/console.h"

namespace veltramond {

// Asks H1 and H2 until the cover is not below the substrate, then Er and
// DLTAN. Rejected answers take the defaults file's values silently.
void dimensionalData(State& st, Console& con);

}  // namespace veltramond
