#include "driver/report_frame.h"

#include "input/banner.h"
#include "text/output_fields.h"
#include "text/version.h"

namespace veltramond {
namespace {

const std::string kRule =
    "      ------------------------------------------------------------------------";

std::string titleLine(const State& st, bool synthesis) {
  return "        H1 =" + fixed(st.line.h1, 8, 4) + "\"" +
         (synthesis ? "          Strip Width Synthesis          SR ="
                    : "            Impedance Analysis           SR =") +
         fixed(st.ranges.roughnessMicroInch, 5, 1) + "u\"";
}

std::string underlineLine(const State& st, bool synthesis) {
  return "        H2 =" + fixed(st.line.h2, 8, 4) + "\"" +
         (synthesis ? "         =======================        RES ="
                    : "           ====================         RES =") +
         fixed(st.selections.resistivityMicroOhmCm, 8, 4);
}

std::string thicknessField(const State& st) {
  return "T =" + fixed(st.line.t, 8, 5) + "\"";
}

// Lines 2 to 4 of a parameter block: heights, title, roughness, resistivity,
// dielectric constant, option and loss tangent.
void printDesignLines(Console& con, const State& st, bool synthesis) {
  con.reportLine(titleLine(st, synthesis));
  con.reportLine(underlineLine(st, synthesis));
  con.reportLine("        Er =" + fixed(st.line.er, 6, 2) + "                   (OPTION " +
                 intField(static_cast<int>(st.selections.option), 1) +
                 ")            DLTAN =" + fixed(st.line.lossTangent, 7, 4));
}

}  // namespace

std::vector<std::string> reportHeader(const RunDate& date) {
  return {
      "",
      kRule,
      std::string("      Veltramond (v. ") + kVersion +
          ")                     Date:" + intField(date.month, 2) + "/" + intField(date.day, 2) +
          "/" + intField(date.year, 4) + " at " + intField(date.hour, 2) + ":" +
          intField(date.minute, 2) + ":" + intField(date.second, 2) + "Hours",
      std::string("            ") + kOwner,
      "                RF/Microwave Computer-Aided Engineering Design Data",
      "                  for Single-Strip Microstrip Transmission Lines.",
      "",
  };
}

void printParameterBlock(Console& con, const State& st, float f) {
  con.reportLine("        F  =" + fixed(f, 6, 2) + " GHz                                         " +
                 thicknessField(st));
  printDesignLines(con, st, st.selections.function == ProgramFunction::synthesis);
}

void printShortParameterBlock(Console& con, const State& st) {
  con.reportLine("                                                               " +
                 thicknessField(st));
  printDesignLines(con, st, false);
}

void printSynthesisStop(Console& con) {
  con.reportLine("");
  con.reportLine("       Synthesis of Strip Width: W < 0.0005 inches, which approaches");
  con.reportLine("       the limit of manufacturing tolerances. Synthesis terminated.");
}

std::string closingRule() {
  return kRule;
}

std::string storageLine(const std::string& fn) {
  return "      Output Data stored in User filename: " + textField(fn, 20);
}

void printOperationMenu(Console& con) {
  con.line("");
  con.line("      Microstrip calculations completed. Select next OPERATION:");
  con.line("               1. Select a new OPTION for your Microstrip Design.");
  con.line("               2. Design a NEW Microstrip Transmission Line.");
  con.line("              *3. EXIT to operating system (Default).");
  con.prompt("      OPERATION selected = ");
}

}  // namespace veltramond
