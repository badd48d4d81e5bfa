// Placeholder until the routine is built.
#include "input/defaults_file.h"

namespace veltramond {

bool readDefaultsFile(State&, Console&, const RunEnv&) { return false; }

}  // namespace veltramond
