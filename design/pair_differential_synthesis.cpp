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
// differential impedance; `strips` makes the pair of a trial length.
PairSynthesis searchDifferential(const PairStackup& stackup, float frequencyGhz,
                                 float differentialOhm,
                                 const std::function<PairStrips(float)>& strips,
                                 int evaluationLimit) {
  PairTrials trials(stackup, frequencyGhz, evaluationLimit);
  if (!validImpedance(differentialOhm)) return trials.ended(PairSynthesisEnd::kInvalidTarget);
  const float h = stackup.heightInch;
  const SearchEnd e = bisectLength(
      [&](float length) { return trials.evaluate(strips(length)).odd.impedanceOhm; },
      kPairSmallestOverHeight * h, kPairLargestOverHeight * h, 0.5f * differentialOhm, trials);
  return trials.ended(e.end);
}

}  // namespace

PairSynthesis synthesisePairGap(const PairStackup& stackup, float frequencyGhz,
                                float differentialOhm, float widthInch, int evaluationLimit) {
  return searchDifferential(
      stackup, frequencyGhz, differentialOhm,
      [&](float gap) {
        return PairStrips{widthInch, gap};
      },
      evaluationLimit);
}

PairSynthesis synthesisePairWidth(const PairStackup& stackup, float frequencyGhz,
                                  float differentialOhm, float gapInch, int evaluationLimit) {
  return searchDifferential(
      stackup, frequencyGhz, differentialOhm,
      [&](float width) {
        return PairStrips{width, gapInch};
      },
      evaluationLimit);
}

}  // namespace veltramond
