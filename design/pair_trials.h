// The pairs a synthesis evaluates, within its evaluation bound: each
// evaluation analyses a pair at the synthesis frequency and is remembered as
// the latest.
#pragma once

#include <cmath>

#include "design/pair_synthesis.h"
#include "models/pair_analysis.h"

namespace veltramond {

class PairTrials {
 public:
  PairTrials(const PairStackup& stackup, float frequencyGhz, int evaluationLimit)
      : stackup_(stackup), frequencyGhz_(frequencyGhz), limit_(evaluationLimit) {}

  // Both modes of `strips` at the synthesis frequency; spends an evaluation.
  const PairModes& evaluate(const PairStrips& strips) {
    ++latest_.evaluations;
    latest_.strips = strips;
    latest_.modes = pairModesAt(stackup_, strips, frequencyGhz_);
    return latest_.modes;
  }

  bool exhausted() const { return latest_.evaluations >= limit_; }

  // The synthesis ending with `end`, on the latest pair evaluated.
  PairSynthesis ended(PairSynthesisEnd end) const {
    PairSynthesis s = latest_;
    s.end = end;
    return s;
  }

 private:
  PairStackup stackup_;
  float frequencyGhz_;
  int limit_;
  PairSynthesis latest_;
};

// A target impedance the synthesis can aim at: a positive finite number.
inline bool validImpedance(float ohm) {
  return std::isfinite(ohm) && ohm > 0.0f;
}

}  // namespace veltramond
