#include "models/pair_single_strip.h"

#include "models/dielectric_loss.h"
#include "models/dispersion_terms.h"
#include "models/forward_difference.h"
#include "models/incremental_inductance.h"
#include "models/static_line.h"
#include "models/surface_resistance.h"

namespace veltramond {

namespace {

// A cover this many substrate heights up is left out by the static model
// (it corrects for a cover up to 100 heights only): the strip is open.
constexpr float kOpenCoverHeights = 1000.0f;

}  // namespace

SingleStripStatic openThinStrip(float er, float u) {
  const StaticLine m = staticLine(er, 1.0f, kOpenCoverHeights, 0.0f, u);
  return {m.effectiveEr, m.impedanceOhm};
}

float thicknessWidening(float er, float thicknessOverHeight, float u) {
  if (thicknessOverHeight == 0.0f) return 0.0f;
  // on a substrate height of 1 the effective width is the widened u itself
  const StaticLine m = staticLine(er, 1.0f, kOpenCoverHeights, thicknessOverHeight, u);
  return m.effectiveWidthInch - u;
}

SingleStripDispersion singleStripDispersion(float er, float heightInch, float thicknessInch,
                                            float widthInch, float frequencyGhz) {
  const StaticLine statics =
      staticLine(er, heightInch, kOpenCoverHeights * heightInch, thicknessInch, widthInch);
  const DispersionTerms terms = dispersionTerms(er, frequencyGhz, heightInch);
  const DispersiveLine dispersive =
      dispersiveLine(terms, statics.effectiveEr, widthInch, statics.impedanceOhm);

  SingleStripDispersion d;
  d.dispersive = terms.dispersive;
  d.impedanceOhm = dispersive.impedanceOhm;
  d.staticPermittivity = statics.effectiveEr;
  d.dispersivePermittivity = dispersive.effectiveEr;
  if (!terms.dispersive) return d;
  const DispersionFactors k = dispersionFactors(terms, widthInch / heightInch);
  d.fnGhzMm = terms.fhGhzMm;
  d.p1 = k.p1;
  d.p2 = terms.p2;
  d.p3 = k.p3;
  d.p4 = terms.p4;
  d.r5 = terms.r5;
  d.r8 = k.r8;
  d.r17 = k.r17;
  return d;
}

float stripSurfaceResistance(float frequencyGhz, float conductivitySiemensPerMetre,
                             float roughnessMetre) {
  return roughSurfaceResistance(frequencyGhz, conductivitySiemensPerMetre, roughnessMetre);
}

float wheelerConductorLoss(float er, float slopeSum, float surfaceResistanceOhm) {
  return incrementalInductanceLoss(er, slopeSum, surfaceResistanceOhm);
}

float conductorBoundaryStep() {
  return widen;
}

float substrateLoss(float er, float eff, float lossTangent, float frequencyGhz) {
  return dielectricLoss(er, eff, lossTangent,
                        guidedWavelength(freeSpaceWavelength(frequencyGhz), eff));
}

}  // namespace veltramond
