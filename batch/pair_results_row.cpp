#include "batch/pair_results_row.h"

#include "batch/synthesis_end.h"
#include "design/line_analysis.h"
#include "design/pair_synthesis.h"

namespace veltramond::batch {

namespace {

// The synthesis the row's targets ask for; the row reader has let through
// only zeven with zodd, or zdiff with one of w and s.
PairSynthesis synthesise(const RowInputs& used, const PairStackup& stackup, float f) {
  if (const auto even = used[Input::zeven]) {
    return synthesiseCoupler(stackup, f, *even, used[Input::zodd].value_or(0.0f));
  }
  const float zdiff = used[Input::zdiff].value_or(0.0f);
  if (const auto w = used[Input::w]) return synthesisePairGap(stackup, f, zdiff, *w);
  return synthesisePairWidth(stackup, f, zdiff, used[Input::s].value_or(0.0f));
}

}  // namespace

ComputedPair computePairRow(RowInputs& used, LengthUnit unit) {
  ComputedPair row;
  PairResults& out = row.results;
  const PairStackup stackup = pairStackupOf(used);
  out.f = used[Input::f].value_or(0.0f);

  if (used[Input::zdiff] || used[Input::zeven]) {
    const PairSynthesis found = synthesise(used, stackup, out.f);
    row.problem = pairSynthesisProblem(found, used, unit);
    if (!row.problem.empty()) return row;
    out.strips = found.strips;
    // the lengths given stay as they were read
    if (!used[Input::w])
      used.set(Input::w, out.strips.widthInch, shownLength(out.strips.widthInch, unit));
    if (!used[Input::s])
      used.set(Input::s, out.strips.gapInch, shownLength(out.strips.gapInch, unit));
  } else {
    out.strips = {used[Input::w].value_or(0.0f), used[Input::s].value_or(0.0f)};
  }
  out.analysis = analysePair(stackup, out.strips, out.f);
  // as a single strip as wide as the pair, on the pair's substrate, open above
  const LineDesign line = lineDesignOf(used);
  const float pairWidth = 2.0f * out.strips.widthInch + out.strips.gapInch;
  out.teCutoffGhz = uncappedTeCutoffGhz(line, pairWidth);
  if (line.er != 1.0f) out.tmCutoffGhz = analyseCutoffs(line, pairWidth).tmGhz;
  row.analysed = true;
  return row;
}

}  // namespace veltramond::batch
