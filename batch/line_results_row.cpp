#include "batch/line_results_row.h"

#include "batch/synthesis_end.h"
#include "design/line_analysis.h"
#include "design/sensitivities.h"
#include "design/width_synthesis.h"

namespace veltramond::batch {

ComputedRow computeLineRow(RowInputs& used, LengthUnit unit) {
  ComputedRow row;
  LineResults& out = row.results;
  out.line = lineDesignOf(used);
  out.f = used[Input::f].value_or(0.0f);
  const LineDesign& line = out.line;

  if (const auto z = used[Input::z]) {
    const WidthSynthesis found = synthesiseWidth(line, out.f, *z);
    out.w = found.widthInch;
    row.problem = synthesisProblem(found, *z, unit);
    if (!row.problem.empty()) return row;
    used.set(Input::w, out.w, shownLength(out.w, unit));
  } else {
    out.w = used[Input::w].value_or(0.0f);
  }

  out.cutoffs = analyseCutoffs(line, out.w);
  out.cutoffs.teGhz = uncappedTeCutoffGhz(line, out.w);
  const LineAnalysis analysis = analyseLine(line, out.f, out.w);
  out.statics = analysis.statics;
  out.dispersion = analysis.dispersive;
  out.losses = analysis.losses;
  out.sensitivities =
      analyseSensitivities(line.er, out.f, line.h1, line.h2, line.t, out.w).sensitivities;
  row.analysed = true;
  return row;
}

}  // namespace veltramond::batch
