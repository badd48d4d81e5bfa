#include "models/pair_single_strip.h"

#include "models/dielectric_loss.h"
#include "models/dispersion_terms.h"
#include "models/incremental_inductance.h"
#include "models/line_results.h"
#include "models/msimp.h"
#include "models/mszo.h"
#include "models/surface_resistance.h"

namespace veltramond {

namespace {

// A cover this many substrate heights up is left out by the static model
// (it corrects for a cover up to 100 heights only): the strip is open.
constexpr float kOpenCoverHeights = 1000.0f;

}  // namespace

SingleStripStatic openThinStrip(float er, float u) {
  Msimp1 m;
  msimp(m, er, 1.0f, kOpenCoverHeights, 0.0f, u);
  return {m.ef, m.zo};
}

float thicknessWidening(float er, float thicknessOverHeight, float u) {
  if (thicknessOverHeight == 0.0f) return 0.0f;
  // on a substrate height of 1 the effective width is the widened u itself
  Msimp1 m;
  msimp(m, er, 1.0f, kOpenCoverHeights, thicknessOverHeight, u);
  return m.weff - u;
}

SingleStripDispersion singleStripDispersion(float er, float heightInch, float thicknessInch,
                                            float widthInch, float frequencyGhz) {
  Msimp1 statics;
  msimp(statics, er, heightInch, kOpenCoverHeights * heightInch, thicknessInch, widthInch);
  const DispersionTerms terms = dispersionTerms(er, frequencyGhz, heightInch);
  Mszo1 dispersive;
  mszo(dispersive, terms, statics.ef, widthInch, statics.zo);

  SingleStripDispersion d;
  d.dispersive = terms.dispersive;
  d.impedanceOhm = dispersive.zof;
  if (!terms.dispersive) return d;
  const DispersionFactors k = dispersionFactors(terms, widthInch / heightInch);
  d.fnGhzMm = terms.fn;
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
  return boundaryStep;
}

float substrateLoss(float er, float eff, float lossTangent, float frequencyGhz) {
  return dielectricLoss(er, eff, lossTangent,
                        guidedWavelength(freeSpaceWavelength(frequencyGhz), eff));
}

}  // namespace veltramond
