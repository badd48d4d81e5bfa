// Strips without thickness take Kirschning and Jansen's formulas directly.
// Thick strips are made thin ones by widening them, mode by mode (Jansen's
// rule), and the widening enters as it does for the single strip
// (Hammerstad-Jensen): the widths widened on the substrate give the
// impedance, and the effective dielectric constant is that of those widths
// times the square of the ratio of the air-line impedances at the widths
// widened in air and on the substrate (the field the edges add lies partly
// in air).
#include "models/pair_static.h"

#include "models/pair_single_strip.h"
#include "models/pair_thickness.h"
#include "models/pair_thin_static.h"
#include "models/whole_powers.h"

namespace veltramond {

namespace {

constexpr float kAir = 1.0f;

// One mode of the thick strips from that mode of thin strips: on the
// substrate at the width widened on the substrate, and in air at that width
// and at the width widened in air.
ModeLine thickMode(const ModeLine& onSubstrate, const ModeLine& airAtSubstrateWidth,
                   const ModeLine& airAtAirWidth) {
  const float ratio = airAtAirWidth.impedanceOhm / airAtSubstrateWidth.impedanceOhm;
  return {onSubstrate.impedanceOhm, onSubstrate.effectiveEr * pow2(ratio)};
}

}  // namespace

PairModes pairStatic(const CrossSection& pair) {
  const float er = pair.substrate.er;
  const float h = pair.substrate.heightInch;
  const float u = pair.strips.baseWidthInch / h;
  const float g = pair.strips.gapInch.value() / h;
  const float t = pair.strips.thicknessInch;
  if (t == 0.0f) return thinPairStatic(er, u, g);

  const float th = t / h;
  const ModeWidths inAir = thickStripWidths(kAir, u, g, th, thicknessWidening(kAir, th, u));
  const ModeWidths onSubstrate = thickStripWidths(er, u, g, th, thicknessWidening(er, th, u));

  const PairModes evenOnSubstrate = thinPairStatic(er, onSubstrate.even, g);
  const PairModes oddOnSubstrate = thinPairStatic(er, onSubstrate.odd, g);
  PairModes m;
  m.even = thickMode(evenOnSubstrate.even, thinPairStatic(kAir, onSubstrate.even, g).even,
                     thinPairStatic(kAir, inAir.even, g).even);
  m.odd = thickMode(oddOnSubstrate.odd, thinPairStatic(kAir, onSubstrate.odd, g).odd,
                    thinPairStatic(kAir, inAir.odd, g).odd);
  return m;
}

}  // namespace veltramond
