#include "batch/line_results_row.h"

#include <variant>

#include "batch/far_cover.h"
#include "batch/synthesis_end.h"
#include "design/field_analysis.h"
#include "design/field_synthesis.h"
#include "design/line_analysis.h"
#include "design/sensitivities.h"
#include "design/width_synthesis.h"

namespace veltramond::batch {

void setSynthesisedWidth(RowInputs& used, float widthInch, LengthUnit unit) {
  const float shown = shownLength(widthInch, unit);
  used.set(Input::w, widthInch, shown);
  used.set(Input::wTop, widthInch, shown);
}

ComputedRow computeLineRow(RowInputs& used, LengthUnit unit, LineSolver solver) {
  ComputedRow row;
  LineResults& out = row.results;
  out.line = crossSectionOf(used);
  out.farCoverLeftOut = dropFarCover(out.line, solver);
  out.f = used[Input::f].value_or(0.0f);
  const bool field = solver == LineSolver::field;

  if (const auto z = used[Input::z]) {
    const WidthSynthesis found =
        field ? synthesiseWidthField(out.line, out.f, *z) : synthesiseWidth(out.line, out.f, *z);
    row.problem = synthesisProblem(found, *z, unit,
                                   field ? kFieldLengthEvaluationLimit : kSynthesisEvaluationBound);
    if (!row.problem.empty()) return row;
    out.line = withWidth(out.line, found.widthInch);
    setSynthesisedWidth(used, found.widthInch, unit);
  }

  const CrossSection& line = out.line;
  out.cutoffs = analyseCutoffs(line);
  if (field) {
    const FieldLineOutcome solved = analyseLineField(line, out.f);
    if (const auto* fault = std::get_if<GeometryFault>(&solved)) {
      row.problem = describeGeometryFault(*fault);
      return row;
    }
    const FieldLineAnalysis& a = std::get<FieldLineAnalysis>(solved);
    out.statics = a.analysis.statics;
    out.dispersion = a.analysis.dispersive;
    out.losses = a.analysis.losses;
    out.impedanceUncertaintyPct = a.impedanceUncertaintyPct;
    out.field = FieldRowFacts{a.converged};
  } else {
    const LineAnalysis analysis = analyseLine(line, out.f);
    out.statics = analysis.statics;
    out.dispersion = analysis.dispersive;
    out.losses = analysis.losses;
    out.sensitivities = analyseSensitivities(line, out.f).sensitivities;
  }
  row.analysed = true;
  return row;
}

}  // namespace veltramond::batch
