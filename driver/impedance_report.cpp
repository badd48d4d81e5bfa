// Impedance report: static and dispersive impedance, effective dielectric
// constant and losses for each width of a sweep or each synthesised width.
#include "design/line_analysis.h"
#include "driver/design_line.h"
#include "driver/line_text.h"
#include "driver/report_frame.h"
#include "driver/report_procedures.h"
#include "driver/row_width.h"

namespace veltramond {
namespace {

void printHeadings(Console& con) {
  con.reportLine("");
  con.reportLine("                       Static Parameter   Dispersive    Insertion Loss, dB/inch");
  con.reportLine("       Strip           ----------------  -------------  -----------------------");
  con.reportLine("       Width:W  W/H1    Zo(DC)  Er(DC)   Zo(F)   Er(F)  Conduc. Dielec. Radiate");
  con.reportLine("      (Inches)          (Ohms)   (Eff)   (Ohms)  (Eff)   Loss    Loss    Loss");
  con.reportLine("      -------------------------------------------------------------------------");
}

void printRow(Console& con, const Results& r, float w) {
  LineText row;
  row.text("      ")
      .fixed(w, 7, 4)
      .fixed(r.msimp1.u, 8, 3)
      .fixed(r.msimp1.zo, 9, 2)
      .fixed(r.msimp1.ef, 8, 3)
      .fixed(r.mszo1.zof, 8, 2)
      .fixed(r.mszo1.eff, 8, 3)
      .fixed(-r.mslos1.ac, 8, 3)
      .fixed(-r.mslos1.ad, 8, 3)
      .fixed(-r.mslos1.ar, 8, 3);
  con.reportLine(row.view());
}

}  // namespace

void impedanceReport(State& st, Console& con, ReportValues& rv) {
  const LineDesign line = designLine(st.blk2);
  Results& r = st.results;
  printParameterBlock(con, st, rv.f);
  printHeadings(con);
  const int l = st.blk1.l;
  for (rv.il = 0; rv.il <= l; ++rv.il) {
    const bool synthesis = st.blk1.ifunc == 2;
    if (!synthesis) {
      sweptWidth(st, rv);
    } else {
      synthesisedWidth(st, con, rv);
      if (rv.isyne != 0) return;
    }
    analyseLine(r, line, rv.f, rv.w);
    if (synthesis) r.mszo1.zof = rv.zod;  // the row shows the target impedance exactly
    printRow(con, r, rv.w);
    if (rv.w < 0.0005f) {
      printSynthesisStop(con);
      return;
    }
  }
}

}  // namespace veltramond
