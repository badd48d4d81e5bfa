// Losses per mode, each as the single strip forms its own. The conductor
// loss follows Wheeler's incremental-inductance rule: the change of the
// mode's impedance of the air-filled pair when the conductor surfaces recede
// into the metal, formed by moving each boundary in turn by the single
// strip's step (a forward difference): the substrate height and the strip
// thickness as for the single strip, the width of both edges of a strip,
// and the gap, which opens by as much as the facing edges recede. The
// dielectric loss is the single strip's filling-factor form with the mode's
// effective dielectric constant at the frequency.
#include "models/pair_losses.h"

#include "models/dielectric_loss.h"
#include "models/forward_difference.h"
#include "models/incremental_inductance.h"
#include "models/pair_static.h"
#include "models/surface_resistance.h"

namespace veltramond {

namespace {

constexpr float kAir = 1.0f;

// One value for each mode.
struct PerMode {
  float even = 0;
  float odd = 0;
};

// The relative change of each mode's impedance per inch, (1/Z) dZ/dx.
PerMode slopesPerInch(const PairModes& moved, const PairModes& nominal, float x, float movedX) {
  const float dx = movedX - x;
  const float even = nominal.even.impedanceOhm;
  const float odd = nominal.odd.impedanceOhm;
  return {((moved.even.impedanceOhm - even) / even) / dx,
          ((moved.odd.impedanceOhm - odd) / odd) / dx};
}

// Conductor losses of both modes at the surface resistance rs.
PerMode conductorLosses(const CrossSection& pair, float rs) {
  CrossSection air = pair;
  air.substrate.er = kAir;
  const PairModes nominal = pairStatic(air);

  // substrate height
  const float h = air.substrate.heightInch;
  CrossSection higher = air;
  higher.substrate.heightInch = widen * h;
  const PerMode dh = slopesPerInch(pairStatic(higher), nominal, h, higher.substrate.heightInch);

  // strip thickness
  PerMode dt;
  const float t = air.strips.thicknessInch;
  if (t > 0.0f) {
    CrossSection thicker = air;
    thicker.strips.thicknessInch = widen * t;
    dt = slopesPerInch(pairStatic(thicker), nominal, t, thicker.strips.thicknessInch);
  }

  // strip width
  const float w = air.strips.baseWidthInch;
  const float widerW = widen * w;
  const PerMode dw = slopesPerInch(pairStatic(withWidth(air, widerW)), nominal, w, widerW);

  // gap
  const float s = air.strips.gapInch.value();
  const float apartS = widen * s;
  const PerMode ds = slopesPerInch(pairStatic(withGap(air, apartS)), nominal, s, apartS);

  const float er = pair.substrate.er;
  const float even = dh.even - 2.0f * dt.even - 2.0f * dw.even + 2.0f * ds.even;
  const float odd = dh.odd - 2.0f * dt.odd - 2.0f * dw.odd + 2.0f * ds.odd;
  return {incrementalInductanceLoss(er, even, rs), incrementalInductanceLoss(er, odd, rs)};
}

ModeLosses modeLosses(float conductor, float dielectric) {
  return {conductor, dielectric, conductor + dielectric};
}

}  // namespace

PairLosses pairLosses(const CrossSection& pair, const PairModes& atFrequency, float frequencyGhz) {
  if (frequencyGhz == 0.0f) return {};

  PerMode conductor;
  const StripMetal& metal = pair.metal;
  if (metal.conductivitySPerM != 0.0f) {
    const float rs =
        roughSurfaceResistance(frequencyGhz, metal.conductivitySPerM, metal.roughnessM);
    conductor = conductorLosses(pair, rs);
  }

  PerMode dielectric;
  const float er = pair.substrate.er;
  if (er != 1.0f) {
    const float tlos = pair.substrate.lossTangent;
    dielectric = {dielectricLossAt(er, atFrequency.even.effectiveEr, tlos, frequencyGhz),
                  dielectricLossAt(er, atFrequency.odd.effectiveEr, tlos, frequencyGhz)};
  }
  return {modeLosses(conductor.even, dielectric.even), modeLosses(conductor.odd, dielectric.odd)};
}

}  // namespace veltramond
