#include "batch/line_results_row.h"

#include "batch/synthesis_end.h"
#include "batch/te_cutoff.h"
#include "design/line_analysis.h"
#include "design/mswh_trace.h"

namespace veltramond::batch {

ComputedRow computeLineRow(RowInputs& used, LengthUnit unit) {
  ComputedRow row;
  LineResults& out = row.results;
  out.line = lineDesignOf(used);
  out.f = used[Input::f].value_or(0.0f);
  const LineDesign& line = out.line;
  Results r;

  if (const auto z = used[Input::z]) {
    MswhTrace trace;
    int isyne = 0;
    mswh(r, line.er, out.f, line.h1, line.h2, isyne, line.t, out.w, *z, trace);
    row.problem = synthesisProblem(trace, *z, out.w, unit);
    if (!row.problem.empty()) return row;
    used.set(Input::w, out.w, fromInches(out.w, unit));
  } else {
    out.w = used[Input::w].value_or(0.0f);
  }

  analyseCutoffs(r, line, out.w);
  out.cutoffs = r.msmod1;
  out.cutoffs.tec = teCutoffGhz(r.msimp1.ef, line.er, line.h1, r.msimp1.zo);
  analyseLine(r, line, out.f, out.w);
  out.statics = r.msimp1;
  out.dispersion = r.mszo1;
  out.losses = r.mslos1;
  analyseSensitivities(r, line, out.f, out.w);
  out.sensitivities = r.mssen1;
  row.analysed = true;
  return row;
}

}  // namespace veltramond::batch
