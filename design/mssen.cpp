// Placeholder until the routine is built.
#include "design/mssen.h"

namespace veltramond {

void mssen(Results& r, float, float, float, float, float, float) { r.mssen1 = {}; }

}  // namespace veltramond
