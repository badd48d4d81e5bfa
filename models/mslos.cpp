// Placeholder until the routine is built.
#include "models/mslos.h"

namespace veltramond {

void mslos(Results& r, float, float, float, float, float, float, float, float, float) { r.mslos1 = {}; }

}  // namespace veltramond
