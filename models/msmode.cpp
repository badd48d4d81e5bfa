// Placeholder until the routine is built.
#include "models/msmode.h"

namespace veltramond {

void msmode(Msmod1& msmod1, float, float, float, float) { msmod1 = {}; }

}  // namespace veltramond
