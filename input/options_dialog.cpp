#include "input/options_dialog.h"

#include "input/option_menus.h"
#include "input/proposed_widths.h"
#include "input/ranges.h"
#include "input/storage_prompts.h"

namespace veltramond {
namespace {

void synthesisQuestions(State& st, Console& con) {
  impedanceRange(st, con);
  synthesisOptionMenu(st.blk1, con);
  if (st.blk1.iop == 1) {
    dispersionFrequency(st, con);
  } else {
    sensitivityFrequency(st, con);
  }
}

void analysisQuestions(State& st, Console& con) {
  analysisOptionMenu(st.blk1, con);
  switch (st.blk1.iop) {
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
  if (st.blk1.ifunc == 2) {
    synthesisQuestions(st, con);
  } else {
    analysisQuestions(st, con);
  }
  storagePrompts(st, con);
}

}  // namespace veltramond
