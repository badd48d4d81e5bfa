// Placeholder until the routine is built.
#include "design/mswh.h"

namespace veltramond {

void mswh(Results&, Console&, float, float, float, float, int& isyne, float, float& w, float) { isyne = 0; w = 0.01f; }

}  // namespace veltramond
