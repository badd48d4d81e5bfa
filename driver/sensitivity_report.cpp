// Sensitivity report: the normalised sensitivities of the dispersive
// impedance for each width of a sweep or each synthesised width.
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
  con.reportLine("                                        Sensitivity of Dispersive Impedance to:");
  con.reportLine("        Strip                           ---------------------------------------");
  con.reportLine("       Width:W   W/H1    Zo(F)   Er(F)    Top    Strip  Ground  Strip  Dielec.");
  con.reportLine("       (Inches)         (Ohms)   (Eff)   Cover   Width  Plane   Thick  Constant");
  con.reportLine("      -------------------------------------------------------------------------");
}

// The sensitivities in the order top cover, strip width, ground plane,
// strip thickness, dielectric constant.
void printRow(Console& con, const Results& r, float w) {
  const Mssen1& s = r.mssen1;
  LineText row;
  row.text("      ")
      .fixed(w, 8, 4)
      .fixed(r.msimp1.u, 8, 4)
      .fixed(r.mszo1.zof, 8, 3)
      .fixed(r.mszo1.eff, 8, 4)
      .fixed(s.szoh2, 8, 4)
      .fixed(s.szow, 8, 4)
      .fixed(s.szoh1, 8, 4)
      .fixed(s.szot, 8, 4)
      .fixed(s.szoer, 8, 4);
  con.reportLine(row.view());
}

}  // namespace

void sensitivityReport(State& st, Console& con, ReportValues& rv) {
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
      if (rv.w < 0.0005f) {
        printSynthesisStop(con);
        return;
      }
      if (rv.isyne != 0) return;
    }
    analyseSensitivities(r, line, rv.f, rv.w);
    if (synthesis) r.mszo1.zof = rv.zod;  // the row shows the target impedance exactly
    printRow(con, r, rv.w);
  }
}

}  // namespace veltramond
