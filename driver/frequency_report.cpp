// Frequency report: one line swept in frequency, with its wavelength,
// dispersive impedance, unloaded Q, losses and higher-order-mode cutoffs.
#include "design/line_analysis.h"
#include "driver/report_frame.h"
#include "driver/report_procedures.h"
#include "driver/report_stand_ins.h"
#include "driver/row_value.h"
#include "input/design_line.h"
#include "text/line_text.h"
#include "text/output_fields.h"

namespace veltramond {
namespace {

void printWidthLine(Console& con, float w, float wOverH1, float tOverH1) {
  con.reportLine("        W  =" + fixed(w, 8, 4) + "\"     W/H1 =" + fixed(wOverH1, 7, 4) +
                 "     T/H1 =" + fixed(tOverH1, 7, 3));
}

void printHeadings(Console& con) {
  con.reportLine("                                                 Transmission Loss (dB/Inch)");
  con.reportLine(
      "          Free-Space                          ----------------------------------");
  con.reportLine(
      "    Freq  Wavelength  Zo(F)   Er(F) Unloaded  Conduc.  Dielec. Radiation   Total");
  con.reportLine("    (GHz)  (Inches)  (Ohms)   (Eff)    Q       Loss     Loss     Loss      Loss");
  con.reportLine(
      "    ----------------------------------------------------------------------------");
}

void printRow(Console& con, const LineAnalysis& a, const CrossSection& line, float f) {
  const LineLosses& los = a.losses;
  LineText row;
  row.text("   ")
      .fixed(f, 7, 3)
      .fixed(shownWavelengthInch(los), 8, 3)
      .fixed(a.dispersive.impedanceOhm, 9, 3)
      .fixed(a.dispersive.effectiveEr, 8, 3)
      .fixed(shownUnloadedQ(los, line), 8, 1)
      .text(" ")
      .fixed(-los.conductorDbPerInch, 9, 4)
      .fixed(-los.dielectricDbPerInch, 9, 4)
      .fixed(-los.radiationDbPerInch, 9, 4)
      .fixed(-los.totalDbPerInch, 9, 4);
  con.reportLine(row.view());
}

void printCutoffs(Console& con, const ModeCutoffs& cutoffs) {
  const ModeCutoffs shown = shownCutoffs(cutoffs);
  con.reportLine("");
  con.reportLine("      TE-Mode Cutoff Frequency =" + fixed(shown.teGhz, 7, 2) + " GHz");
  con.reportLine("      TM-Mode Cutoff Frequency =" + fixed(*shown.tmGhz, 7, 2) + " GHz");
}

}  // namespace

void frequencyReport(const State& st, Console& con, float w) {
  const LineEntries& d = st.line;
  printShortParameterBlock(con, st);
  const float wOverH1 = w / d.h1;
  const float tOverH1 = d.t * (1.0f / d.h1);
  printWidthLine(con, w, wOverH1, tOverH1);
  printHeadings(con);

  // The cutoffs do not depend on the frequency; every row analyses the line
  // anew at its frequency.
  const CrossSection line = withWidth(designLine(d), w);
  const ModeCutoffs cutoffs = analyseCutoffs(line);
  for (int row = 0; row <= st.selections.l; ++row) {
    const float f = rowValue(st.ranges.fmin, row, st.ranges.fstep);
    printRow(con, analyseLine(line, f), line, f);
  }
  printCutoffs(con, cutoffs);
}

}  // namespace veltramond
