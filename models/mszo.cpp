// Placeholder until the routine is built.
#include "models/mszo.h"

namespace veltramond {

void mszo(Mszo1& mszo1, float ef, float, float, float, float, float zo) { mszo1 = {ef, zo}; }

}  // namespace veltramond
