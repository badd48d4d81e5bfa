#include "input/program_function.h"

#include "text/answer_reader.h"

namespace veltramond {

void programFunctionMenu(Selections& selections, Console& con) {
  con.line("");
  con.line("      This program performs Impedance ANALYSIS and Dimensional SYNTHESIS");
  con.line("      for single-strip MICROSTRIP transmission lines.");
  con.line("");
  con.line("      Please select a Program FUNCTION:");
  con.line("           1: ANALYSIS  of Impedances from known Strip Widths.");
  con.line("                - Impedance Analysis versus Strip Widths.");
  con.line("                - Sensitivity Analysis of Zo vs. Strip Widths.");
  con.line("                - Frequency Analysis of Microstrip line.");
  con.line("          *2: SYNTHESIS of Strip Widths from known Impedances (Default).");
  con.line("                - Strip Width Synthesis with Dispersive Impedance.");
  con.line("                - Strip Width Synthesis with Sensitivity Analysis.");
  con.prompt("      Program FUNCTION selected = ");
  const int choice = menuChoice(con.readNumber());
  if (choice == 1) selections.function = ProgramFunction::analysis;
  if (choice >= 2) selections.function = ProgramFunction::synthesis;
}

}  // namespace veltramond
