#include "models/pair_analysis.h"

#include "models/pair_dispersion.h"
#include "models/pair_static.h"

namespace veltramond {

PairModes pairModesAt(const PairStackup& stackup, const PairStrips& strips, float frequencyGhz) {
  return pairDispersive(stackup, strips, pairStatic(stackup, strips), frequencyGhz);
}

PairAnalysis analysePair(const PairStackup& stackup, const PairStrips& strips, float frequencyGhz) {
  PairAnalysis a;
  a.statics = pairStatic(stackup, strips);
  a.atFrequency = pairDispersive(stackup, strips, a.statics, frequencyGhz);
  a.derivedStatic = pairDerived(a.statics);
  a.derivedAtFrequency = pairDerived(a.atFrequency);
  a.losses = pairLosses(stackup, strips, a.atFrequency, frequencyGhz);
  return a;
}

}  // namespace veltramond
