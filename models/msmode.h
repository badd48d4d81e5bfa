// Cutoff frequencies of the first TE and TM higher-order modes.
#pragma once

#include "models/line_results.h"

namespace veltramond {

void msmode(Msmod1& msmod1, float ef, float er, float h1, float zo);

}  // namespace veltramond
