// Placeholder until the routine is built.
#include "models/line_evaluation.h"

namespace veltramond {

void evaluateLine(Results&, float, float, float, float, float, float) {}

}  // namespace veltramond
