#include "batch/pair_results_row.h"

#include "batch/synthesis_end.h"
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

}  // namespace

ComputedPair computePairRow(RowInputs& used, LengthUnit unit) {
  ComputedPair row;
  PairResults& out = row.results;
  out.pair = crossSectionOf(used);
  out.f = used[Input::f].value_or(0.0f);

  if (used[Input::zdiff] || used[Input::zeven]) {
    const PairSynthesis found = synthesise(used, out.pair, out.f);
    row.problem = pairSynthesisProblem(found, used, unit);
    if (!row.problem.empty()) return row;
    out.pair = found.pair;
    // the lengths given stay as they were read
    const float w = out.pair.strips.baseWidthInch;
    const float s = out.pair.strips.gapInch.value();
    if (!used[Input::w]) used.set(Input::w, w, shownLength(w, unit));
    if (!used[Input::s]) used.set(Input::s, s, shownLength(s, unit));
  }
  out.analysis = analysePair(out.pair, out.f);
  // as a single strip as wide as the pair, gap included, open above
  const Strips& strips = out.pair.strips;
  const float pairWidth = 2.0f * strips.baseWidthInch + *strips.gapInch;
  out.cutoffs = analyseCutoffs(withWidth(singleStripOf(out.pair), pairWidth));
  row.analysed = true;
  return row;
}

}  // namespace veltramond::batch
