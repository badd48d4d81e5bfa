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
  if (st.selections.option == ReportOption::impedance) {
    dispersionFrequency(st, con);
  } else {
    sensitivityFrequency(st, con);
  }
}

void analysisQuestions(State& st, Console& con) {
  analysisOptionMenu(st.selections, con);
  switch (st.selections.option) {
    case ReportOption::impedance:
      dispersionFrequency(st, con);
      widthRange(st, con);
      break;
    case ReportOption::sensitivity:
      widthRange(st, con);
      sensitivityFrequency(st, con);
      break;
    case ReportOption::frequency:
      proposedWidths(st, con, frequencyRange(st, con));
      break;
  }
}

}  // namespace

void optionsDialog(State& st, Console& con) {
  if (st.selections.function == ProgramFunction::synthesis) {
    synthesisQuestions(st, con);
  } else {
    analysisQuestions(st, con);
  }
  storagePrompts(st, con);
}

}  // namespace veltramond
