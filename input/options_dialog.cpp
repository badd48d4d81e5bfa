#include "input/options_dialog.h"

#include "input/option_menus.h"
#include "input/proposed_widths.h"
#include "input/ranges.h"
#include "input/storage_prompts.h"

namespace veltramond {
namespace {

void synthesisQuestions(State& st, Console& con) {
  impedanceRange(st, con);
  synthesisOptionMenu(st.selections, con);
  if (st.selections.iop == 1) {
    dispersionFrequency(st, con);
  } else {
    sensitivityFrequency(st, con);
  }
}

void analysisQuestions(State& st, Console& con) {
  analysisOptionMenu(st.selections, con);
  switch (st.selections.iop) {
    case 1:
      dispersionFrequency(st, con);
      widthRange(st, con);
      break;
    case 2:
      widthRange(st, con);
      sensitivityFrequency(st, con);
      break;
    default:
      proposedWidths(st, con, frequencyRange(st, con));
      break;
  }
}

}  // namespace

void optionsDialog(State& st, Console& con) {
  if (st.selections.ifunc == 2) {
    synthesisQuestions(st, con);
  } else {
    analysisQuestions(st, con);
  }
  storagePrompts(st, con);
}

}  // namespace veltramond
