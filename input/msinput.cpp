// Placeholder until the routine is built.
#include "input/msinput.h"

namespace veltramond {

void msinput(State& st, Console&, const RunEnv&) { st.blk1.isel = -1; }

}  // namespace veltramond
