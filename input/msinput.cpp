#include "input/msinput.h"

#include "input/banner.h"
#include "input/conductor_menus.h"
#include "input/defaults_file.h"
#include "input/dimensional_data.h"
#include "input/options_dialog.h"
#include "input/program_function.h"

namespace veltramond {
namespace {

// The defaults file, the clock and the banner; false when the defaults file
// is faulty (the run then ends).
bool firstCall(State& st, Console& con, const RunEnv& env) {
  st.selections.next = NextPass::first;
  st.selections.istore = 0;
  st.selections.function = ProgramFunction::synthesis;
  if (!readDefaultsFile(st, con, env)) return false;
  st.date = env.clock;
  showBanner(con, st.date);
  return true;
}

void newDesign(State& st, Console& con) {
  showBanner(con, st.date);
  st.selections.function = ProgramFunction::synthesis;
}

}  // namespace

void msinput(State& st, Console& con, const RunEnv& env) {
  if (st.selections.next == NextPass::newOption) {
    optionsDialog(st, con);
    return;
  }
  if (st.selections.next == NextPass::newDesign) {
    newDesign(st, con);
  } else if (!firstCall(st, con, env)) {
    st.selections.next = NextPass::end;
    return;
  }
  programFunctionMenu(st.selections, con);
  dimensionalData(st, con);
  conductorMenus(st, con);
  optionsDialog(st, con);
}

}  // namespace veltramond
