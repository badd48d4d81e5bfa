#include "batch/line_results_row.h"

#include "batch/synthesis_end.h"
#include "design/line_analysis.h"
#include "design/sensitivities.h"
#include "design/width_synthesis.h"

namespace veltramond::batch {

ComputedRow computeLineRow(RowInputs& used, LengthUnit unit) {
  ComputedRow row;
  LineResults& out = row.results;
  out.line = crossSectionOf(used);
  out.f = used[Input::f].value_or(0.0f);

  if (const auto z = used[Input::z]) {
    const WidthSynthesis found = synthesiseWidth(out.line, out.f, *z);
    row.problem = synthesisProblem(found, *z, unit);
    if (!row.problem.empty()) return row;
    out.line = withWidth(out.line, found.widthInch);
    used.set(Input::w, found.widthInch, shownLength(found.widthInch, unit));
  }

  const CrossSection& line = out.line;
  out.cutoffs = analyseCutoffs(line);
  const LineAnalysis analysis = analyseLine(line, out.f);
  out.statics = analysis.statics;
  out.dispersion = analysis.dispersive;
  out.losses = analysis.losses;
  out.sensitivities = analyseSensitivities(line, out.f).sensitivities;
  row.analysed = true;
  return row;
}

}  // namespace veltramond::batch
