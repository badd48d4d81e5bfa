// Line losses: conductor loss by the incremental-inductance rule with a
// roughness correction of the surface resistance, dielectric loss and
// radiation loss, with their total, the unloaded Q and the wavelength.
#include "models/mslos.h"

#include <cmath>

#include "models/dielectric_loss.h"
#include "models/incremental_inductance.h"
#include "models/line_constants.h"
#include "models/msimp.h"
#include "models/static_terms.h"
#include "models/surface_resistance.h"
#include "models/whole_powers.h"

namespace veltramond {

namespace {

constexpr float erair = 1.0f;  // the substrate replaced by air

// Relative change of impedance over relative change of a dimension, from the
// impedances tp (entry value tp1) and z (perturbed value xp).
float relativeSlope(float z, float tp, float tp1, float xp) {
  return ((z - tp) * tp1 / tp) / (xp - tp1);
}

// Conductor loss, dB/inch, at surface resistance rs. Runs the static model on
// the air-filled line with each conductor boundary moved in turn, then once on
// the line itself so that msimp1 describes it again.
float conductorLoss(Msimp1& msimp1, float er, float h1, float h2, float t, float w, float rs) {
  const StaticTerms air = staticTerms(erair, h1, h2, t);  // for the two widths
  msimp(msimp1, air, w);
  const float tp = msimp1.zo;

  // ground-plane height
  float tp1 = h1;
  const float h1p = boundaryStep * h1;
  msimp(msimp1, erair, h1p, h2, t, w);
  const float dzdh1 = relativeSlope(msimp1.zo, tp, tp1, h1p);

  // top cover, only when it is near enough to matter
  float dzdh2 = 0.0f;
  const float r = h2 / h1;
  if (r <= 10.0f) {
    tp1 = h2;
    const float h2p = boundaryStep * h2;
    msimp(msimp1, erair, h1, h2p, t, w);
    dzdh2 = (1.0f / h2p) * ((msimp1.zo - tp) * tp1 / tp) / (h2p - tp1);
  }

  // strip thickness
  float dzdt = 0.0f;
  if (t > 0.0f) {
    tp1 = t;
    const float tpp = boundaryStep * t;
    msimp(msimp1, erair, h1, h2, tpp, w);
    dzdt = (1.0f / tpp) * ((msimp1.zo - tp) * tp1 / tp) / (tpp - tp1);
  }

  // strip width
  tp1 = w;
  const float wp = boundaryStep * w;
  msimp(msimp1, air, wp);
  const float dzdw = relativeSlope(msimp1.zo, tp, tp1, wp);

  msimp(msimp1, er, h1, h2, t, w);

  float ac = dzdh1 / h1 + dzdh2 - 2.0f * dzdt - (2.0f / w) * dzdw;
  ac = incrementalInductanceLoss(er, ac, rs);
  return ac;
}

// Radiation loss, dB/inch, of the open end of the line.
float radiationLoss(float eff, float h1, float wl) {
  float feff = std::log((std::sqrt(eff) + 1.0f) / (std::sqrt(eff) - 1.0f));
  feff = 1.0f - ((eff - 1.0f) / (2.0f * std::sqrt(eff))) * feff;
  float ar = pow2(2.0f * pi * h1 / wl);
  ar = ar * 60.0f * feff * 0.115127794f;
  ar = ar + ar;
  return ar;
}

}  // namespace

void mslos(Results& r, float er, float f, float h1, float h2, float res, float sr, float t,
           float tlos, float w) {
  Mslos1 los;
  los.wl = 999.999f;

  if (f != 0.0f) {
    if (res != 0.0f) {
      const float rs = roughSurfaceResistance(f, res, sr);
      los.ac = conductorLoss(r.msimp1, er, h1, h2, t, w, rs);
    }

    // wavelengths
    const float eff = r.mszo1.eff;
    los.wl = freeSpaceWavelength(f);
    const float wg = guidedWavelength(los.wl, eff);

    if (er != 1.0f) {
      los.ad = dielectricLoss(er, eff, tlos, wg);
      los.ar = radiationLoss(eff, h1, los.wl);
    }

    los.atot = (los.ac + los.ad) + los.ar;
    if (los.atot != 0.0f) {
      los.qu = (pi * dbPerNeper) / (los.atot * wg);
      r.mslos1 = los;
      return;
    }
  }

  // no frequency, or no loss at all
  if (res + tlos == 0.0f) los.qu = 999999.9f;
  r.mslos1 = los;
}

}  // namespace veltramond
