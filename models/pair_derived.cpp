#include "models/pair_derived.h"

#include <cmath>

namespace veltramond {

PairDerived pairDerived(const PairModes& modes) {
  const float ze = modes.even.impedanceOhm;
  const float zo = modes.odd.impedanceOhm;
  PairDerived d;
  d.differentialOhm = 2.0f * zo;
  d.commonModeOhm = 0.5f * ze;
  d.couplingDb = 20.0f * std::log10((ze - zo) / (ze + zo));
  return d;
}

}  // namespace veltramond
