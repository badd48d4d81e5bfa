#include "input/option_menus.h"

#include "text/answer_reader.h"

namespace veltramond {

void analysisOptionMenu(Selections& selections, Console& con) {
  con.line("");
  con.line("      Please select one of the following Analysis OPTIONS:");
  con.line("           1: Impedance Analysis versus Strip Widths.");
  con.line("           2: Sensitivity Analysis of Zo vs. Strip Widths.");
  con.line("          *3: Frequency Analysis of Microstrip line (Default).");
  con.prompt("      Analysis OPTION selected = ");
  const int choice = menuChoice(con.readNumber());
  selections.option = ReportOption::frequency;
  if (choice == 1) selections.option = ReportOption::impedance;
  if (choice == 2) selections.option = ReportOption::sensitivity;
}

void synthesisOptionMenu(Selections& selections, Console& con) {
  con.line("");
  con.line("      Please select one of the following Synthesis OPTIONS:");
  con.line("         *1: Strip Width Synthesis with Dispersive Impedance (Default).");
  con.line("          2: Strip Width Synthesis with Sensitivity Analysis.");
  con.prompt("      Synthesis OPTION Selected = ");
  const int choice = menuChoice(con.readNumber());
  // Beyond the menu means the default, not the last entry.
  selections.option = ReportOption::impedance;
  if (choice == 2) selections.option = ReportOption::sensitivity;
}

namespace {

void readFrequency(State& st, Console& con) {
  const float answer = con.readNumber();
  st.selections.fdef = answer > 0.0f ? answer : st.rangeDefaults.fdefdef;
}

}  // namespace

void dispersionFrequency(State& st, Console& con) {
  con.line("");
  con.prompt("      Enter FREQUENCY where DISPERSION effects are calculated, GHz = ");
  readFrequency(st, con);
}

void sensitivityFrequency(State& st, Console& con) {
  con.line("");
  con.prompt("      Enter FREQUENCY where SENSITIVITIES are calculated, GHz = ");
  readFrequency(st, con);
}

}  // namespace veltramond
