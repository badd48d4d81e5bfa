// Placeholder until the routine is built.
#include "models/msimp.h"

namespace veltramond {

void msimp(Msimp1& msimp1, float, float, float, float, float) { msimp1 = {}; }

}  // namespace veltramond
