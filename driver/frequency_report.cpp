// Frequency report: one line swept in frequency, with its wavelength,
// dispersive impedance, unloaded Q, losses and higher-order-mode cutoffs.
#include "design/line_analysis.h"
#include "driver/design_line.h"
#include "driver/line_text.h"
#include "driver/output_fields.h"
#include "driver/report_frame.h"
#include "driver/report_procedures.h"
#include "driver/row_value.h"

namespace veltramond {
namespace {

void printWidthLine(Console& con, float w, float whtemp, float thtemp) {
  con.reportLine("        W  =" + fixed(w, 8, 4) + "\"     W/H1 =" + fixed(whtemp, 7, 4) +
                 "     T/H1 =" + fixed(thtemp, 7, 3));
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

void printRow(Console& con, const Results& r, float f) {
  const Mslos1& los = r.mslos1;
  LineText row;
  row.text("   ")
      .fixed(f, 7, 3)
      .fixed(los.wl, 8, 3)
      .fixed(r.mszo1.zof, 9, 3)
      .fixed(r.mszo1.eff, 8, 3)
      .fixed(los.qu, 8, 1)
      .text(" ")
      .fixed(-los.ac, 9, 4)
      .fixed(-los.ad, 9, 4)
      .fixed(-los.ar, 9, 4)
      .fixed(-los.atot, 9, 4);
  con.reportLine(row.view());
}

void printCutoffs(Console& con, const Msmod1& mod) {
  con.reportLine("");
  con.reportLine("      TE-Mode Cutoff Frequency =" + fixed(mod.tec, 7, 2) + " GHz");
  con.reportLine("      TM-Mode Cutoff Frequency =" + fixed(mod.tmc, 7, 2) + " GHz");
}

}  // namespace

void frequencyReport(State& st, Console& con, ReportValues& rv) {
  const Blk2& d = st.blk2;
  Results& r = st.results;
  printShortParameterBlock(con, st);
  const float whtemp = rv.w / d.h1;
  const float thtemp = d.t * (1.0f / d.h1);
  printWidthLine(con, rv.w, whtemp, thtemp);
  printHeadings(con);

  // The cutoffs do not depend on the frequency: one static model before the
  // rows, and every row analyses the same line anew at its frequency.
  const LineDesign line = designLine(d);
  analyseCutoffs(r, line, rv.w);
  const int l = st.blk1.l;
  for (rv.il = 0; rv.il <= l; ++rv.il) {
    rv.f = rowValue(st.blk3.fmin, rv.il, st.blk3.fstep);
    analyseLine(r, line, rv.f, rv.w);
    printRow(con, r, rv.f);
  }
  printCutoffs(con, r.msmod1);
}

}  // namespace veltramond
