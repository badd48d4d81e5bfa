// Both modes' effective dielectric constants are carried to the frequency
// first; the impedances follow from them. The strips' dispersion is that of
// strips of their own width: their thickness enters through the static
// values only, as for the single strip.
#include "models/pair_dispersion.h"

#include "models/pair_impedance_dispersion.h"
#include "models/pair_permittivity_dispersion.h"
#include "models/pair_single_strip.h"

namespace veltramond {

PairModes pairDispersive(const CrossSection& pair, const PairModes& statics, float frequencyGhz) {
  const SingleStripAtFrequency single = singleStripAtFrequency(pair, frequencyGhz);
  if (!single.terms.dispersive) return statics;

  const float h = pair.substrate.heightInch;
  const float u = pair.strips.baseWidthInch / h;
  const float g = pair.strips.gapInch.value() / h;
  const ModePermittivities permittivities =
      dispersivePermittivities(u, g, single, {statics.even.effectiveEr, statics.odd.effectiveEr});
  const ModeImpedances impedances = dispersiveImpedances(u, g, single, statics, permittivities.odd);
  PairModes m;
  m.even = {impedances.evenOhm, permittivities.even};
  m.odd = {impedances.oddOhm, permittivities.odd};
  return m;
}

}  // namespace veltramond
