// The gap or the width of a pair for a differential impedance: a bisection
// of the one free length, on which the odd-mode impedance depends
// monotonically (it rises as the gap opens and falls as the strips widen).
#include <functional>

#include "design/pair_search.h"
#include "design/pair_synthesis.h"
#include "design/pair_trials.h"

namespace veltramond {

namespace {

// The free length for which the odd-mode impedance is half the
// differential impedance; `trial` evaluates the pair of a trial length.
PairSynthesis searchDifferential(const CrossSection& pair, float frequencyGhz,
                                 float differentialOhm,
                                 const std::function<const PairModes&(PairTrials&, float)>& trial,
                                 int evaluationLimit) {
  PairTrials trials(pair, frequencyGhz, evaluationLimit);
  if (!validImpedance(differentialOhm)) return trials.ended(PairSynthesisEnd::kInvalidTarget);
  const float h = pair.substrate.heightInch;
  const SearchEnd e = bisectLength(
      [&](float length) { return trial(trials, length).odd.impedanceOhm; },
      kPairSmallestOverHeight * h, kPairLargestOverHeight * h, 0.5f * differentialOhm, trials);
  return trials.ended(e.end);
}

}  // namespace

PairSynthesis synthesisePairGap(const CrossSection& pair, float frequencyGhz, float differentialOhm,
                                int evaluationLimit) {
  const float width = pair.strips.baseWidthInch;
  return searchDifferential(
      pair, frequencyGhz, differentialOhm,
      [&](PairTrials& trials, float gap) -> const PairModes& {
        return trials.evaluate(width, gap);
      },
      evaluationLimit);
}

PairSynthesis synthesisePairWidth(const CrossSection& pair, float frequencyGhz,
                                  float differentialOhm, int evaluationLimit) {
  const float gap = pair.strips.gapInch.value();
  return searchDifferential(
      pair, frequencyGhz, differentialOhm,
      [&](PairTrials& trials, float width) -> const PairModes& {
        return trials.evaluate(width, gap);
      },
      evaluationLimit);
}

}  // namespace veltramond
