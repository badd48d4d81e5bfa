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

#include "models/pair_single_strip.h"
#include "models/pair_static.h"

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
PerMode conductorLosses(const PairStackup& stackup, const PairStrips& strips, float rs) {
  const float step = conductorBoundaryStep();
  PairStackup air = stackup;
  air.er = kAir;
  const PairModes nominal = pairStatic(air, strips);

  // substrate height
  PairStackup higher = air;
  higher.heightInch = step * air.heightInch;
  const PerMode dh =
      slopesPerInch(pairStatic(higher, strips), nominal, air.heightInch, higher.heightInch);

  // strip thickness
  PerMode dt;
  if (air.thicknessInch > 0.0f) {
    PairStackup thicker = air;
    thicker.thicknessInch = step * air.thicknessInch;
    dt = slopesPerInch(pairStatic(thicker, strips), nominal, air.thicknessInch,
                       thicker.thicknessInch);
  }

  // strip width
  PairStrips wider = strips;
  wider.widthInch = step * strips.widthInch;
  const PerMode dw =
      slopesPerInch(pairStatic(air, wider), nominal, strips.widthInch, wider.widthInch);

  // gap
  PairStrips apart = strips;
  apart.gapInch = step * strips.gapInch;
  const PerMode ds = slopesPerInch(pairStatic(air, apart), nominal, strips.gapInch, apart.gapInch);

  const float er = stackup.er;
  const float even = dh.even - 2.0f * dt.even - 2.0f * dw.even + 2.0f * ds.even;
  const float odd = dh.odd - 2.0f * dt.odd - 2.0f * dw.odd + 2.0f * ds.odd;
  return {wheelerConductorLoss(er, even, rs), wheelerConductorLoss(er, odd, rs)};
}

ModeLosses modeLosses(float conductor, float dielectric) {
  return {conductor, dielectric, conductor + dielectric};
}

}  // namespace

PairLosses pairLosses(const PairStackup& stackup, const PairStrips& strips,
                      const PairModes& atFrequency, float frequencyGhz) {
  if (frequencyGhz == 0.0f) return {};

  PerMode conductor;
  if (stackup.conductivitySiemensPerMetre != 0.0f) {
    const float rs = stripSurfaceResistance(frequencyGhz, stackup.conductivitySiemensPerMetre,
                                            stackup.roughnessMetre);
    conductor = conductorLosses(stackup, strips, rs);
  }

  PerMode dielectric;
  const float er = stackup.er;
  if (er != 1.0f) {
    const float tlos = stackup.lossTangent;
    dielectric = {substrateLoss(er, atFrequency.even.effectivePermittivity, tlos, frequencyGhz),
                  substrateLoss(er, atFrequency.odd.effectivePermittivity, tlos, frequencyGhz)};
  }
  return {modeLosses(conductor.even, dielectric.even), modeLosses(conductor.odd, dielectric.odd)};
}

}  // namespace veltramond
