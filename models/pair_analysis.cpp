#include "models/pair_analysis.h"

#include "models/pair_dispersion.h"
#include "models/pair_static.h"

namespace veltramond {

PairModes pairModesAt(const PairStackup& stackup, const PairStrips& strips, float f) {
  return pairDispersive(stackup, strips, pairStatic(stackup, strips), f);
}

PairAnalysis analysePair(const PairStackup& stackup, const PairStrips& strips, float f) {
  PairAnalysis a;
  a.statics = pairStatic(stackup, strips);
  a.atFrequency = pairDispersive(stackup, strips, a.statics, f);
  a.derivedStatic = pairDerived(a.statics);
  a.derivedAtFrequency = pairDerived(a.atFrequency);
  a.losses = pairLosses(stackup, strips, a.atFrequency, f);
  return a;
}

}  // namespace veltramond
