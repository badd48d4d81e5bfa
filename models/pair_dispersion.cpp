// Both modes' effective dielectric constants are carried to the frequency
// first; the impedances follow from them. The strips' dispersion is that of
// strips of their own width: their thickness enters through the static
// values only, as for the single strip.
#include "models/pair_dispersion.h"

#include "models/pair_impedance_dispersion.h"
#include "models/pair_permittivity_dispersion.h"
#include "models/pair_single_strip.h"

namespace veltramond {

PairModes pairDispersive(const PairStackup& stackup, const PairStrips& strips,
                         const PairModes& statics, float frequencyGhz) {
  const float er = stackup.er;
  const float h = stackup.heightInch;
  const SingleStripDispersion single =
      singleStripDispersion(er, h, stackup.thicknessInch, strips.widthInch, frequencyGhz);
  if (!single.dispersive) return statics;

  const float u = strips.widthInch / h;
  const float g = strips.gapInch / h;
  const ModePermittivities permittivities = dispersivePermittivities(
      er, u, g, single, {statics.even.effectivePermittivity, statics.odd.effectivePermittivity});
  const ModeImpedances impedances =
      dispersiveImpedances(er, u, g, single, statics, permittivities.odd);
  PairModes m;
  m.even = {impedances.evenOhm, permittivities.even};
  m.odd = {impedances.oddOhm, permittivities.odd};
  return m;
}

}  // namespace veltramond
