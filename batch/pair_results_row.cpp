#include "batch/pair_results_row.h"

#include <variant>

#include "batch/far_cover.h"
#include "batch/synthesis_end.h"
#include "design/field_analysis.h"
#include "design/field_synthesis.h"
#include "design/line_analysis.h"
#include "design/pair_synthesis.h"
#include "models/pair_single_strip.h"

namespace veltramond::batch {

namespace {

// The synthesis the row's targets ask for; the row reader has let through
// only zeven with zodd, or zdiff with one of w and s.
PairSynthesis synthesise(const RowInputs& used, const CrossSection& pair, float f) {
  if (const auto even = used[Input::zeven]) {
    return synthesiseCoupler(pair, f, *even, used[Input::zodd].value_or(0.0f));
  }
  const float zdiff = used[Input::zdiff].value_or(0.0f);
  if (used[Input::w]) return synthesisePairGap(pair, f, zdiff);
  return synthesisePairWidth(pair, f, zdiff);
}

// The same through the field solver.
PairSynthesis synthesiseField(const RowInputs& used, const CrossSection& pair, float f) {
  if (const auto even = used[Input::zeven]) {
    return synthesiseCouplerField(pair, f, *even, used[Input::zodd].value_or(0.0f));
  }
  const float zdiff = used[Input::zdiff].value_or(0.0f);
  if (used[Input::w]) return synthesisePairGapField(pair, f, zdiff);
  return synthesisePairWidthField(pair, f, zdiff);
}

// The evaluation bound of the row's search.
int evaluationLimit(const RowInputs& used, LineSolver solver) {
  const bool coupler = used[Input::zeven].has_value();
  if (solver == LineSolver::field) {
    return coupler ? kFieldCouplerEvaluationLimit : kFieldLengthEvaluationLimit;
  }
  return coupler ? kCouplerEvaluationLimit : kPairSearchEvaluationLimit;
}

}  // namespace

ComputedPair computePairRow(RowInputs& used, LengthUnit unit, LineSolver solver) {
  ComputedPair row;
  PairResults& out = row.results;
  out.pair = crossSectionOf(used);
  out.farCoverLeftOut = dropFarCover(out.pair, solver);
  out.f = used[Input::f].value_or(0.0f);
  const bool field = solver == LineSolver::field;

  if (used[Input::zdiff] || used[Input::zeven]) {
    const PairSynthesis found =
        field ? synthesiseField(used, out.pair, out.f) : synthesise(used, out.pair, out.f);
    row.problem = pairSynthesisProblem(found, used, unit, evaluationLimit(used, solver));
    if (!row.problem.empty()) return row;
    out.pair = found.pair;
    // the lengths given stay as they were read
    const float w = out.pair.strips.baseWidthInch;
    const float s = out.pair.strips.gapInch.value();
    if (!used[Input::w]) setSynthesisedWidth(used, w, unit);
    if (!used[Input::s]) used.set(Input::s, s, shownLength(s, unit));
  }
  if (field) {
    const FieldPairOutcome solved = analysePairField(out.pair, out.f);
    if (const auto* fault = std::get_if<GeometryFault>(&solved)) {
      row.problem = describeGeometryFault(*fault);
      return row;
    }
    const FieldPairAnalysis& a = std::get<FieldPairAnalysis>(solved);
    out.analysis = a.analysis;
    out.evenUncertaintyPct = a.evenUncertaintyPct;
    out.oddUncertaintyPct = a.oddUncertaintyPct;
    out.field = FieldRowFacts{a.converged};
  } else {
    out.analysis = analysePair(out.pair, out.f);
  }
  // as a single strip as wide as the pair, gap included, open above
  const Strips& strips = out.pair.strips;
  const float pairWidth = 2.0f * strips.baseWidthInch + *strips.gapInch;
  out.cutoffs = analyseCutoffs(withWidth(singleStripOf(out.pair), pairWidth));
  row.analysed = true;
  return row;
}

}  // namespace veltramond::batch
