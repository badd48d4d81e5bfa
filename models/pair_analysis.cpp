#include "models/pair_analysis.h"

#include "models/pair_dispersion.h"
#include "models/pair_static.h"

namespace veltramond {

PairModes pairModesAt(const CrossSection& pair, float frequencyGhz) {
  return pairDispersive(pair, pairStatic(pair), frequencyGhz);
}

PairAnalysis analysePair(const CrossSection& pair, float frequencyGhz) {
  PairAnalysis a;
  a.statics = pairStatic(pair);
  a.atFrequency = pairDispersive(pair, a.statics, frequencyGhz);
  a.derivedStatic = pairDerived(a.statics);
  a.derivedAtFrequency = pairDerived(a.atFrequency);
  a.losses = pairLosses(pair, a.atFrequency, frequencyGhz);
  return a;
}

}  // namespace veltramond
