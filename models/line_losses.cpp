// Line losses: conductor loss by the incremental-inductance rule with a
// roughness correction of the surface resistance, dielectric loss and
// radiation loss, with their total, the unloaded Q and the wavelength.
#include "models/line_losses.h"

#include <cmath>

#include "models/dielectric_loss.h"
#include "models/forward_difference.h"
#include "models/incremental_inductance.h"
#include "models/physical_constants.h"
#include "models/static_line.h"
#include "models/static_terms.h"
#include "models/surface_resistance.h"
#include "models/whole_powers.h"

namespace veltramond {

namespace {

constexpr float erair = 1.0f;  // the substrate replaced by air

// Conductor loss, dB/inch, at surface resistance rs: the static model of the
// air-filled line with each conductor boundary moved in turn.
float conductorLoss(float er, float h1, float h2, float t, float w, float rs) {
  const StaticTerms air = staticTerms(erair, h1, h2, t);  // for the two widths
  const float tp = staticLine(air, w).impedanceOhm;

  // ground-plane height
  const float h1p = widen * h1;
  const float dzdh1 = relativeSlope(staticLine(erair, h1p, h2, t, w).impedanceOhm, tp, h1, h1p);

  // top cover, only when it is near enough to matter
  float dzdh2 = 0.0f;
  const float r = h2 / h1;
  if (r <= 10.0f) {
    const float h2p = widen * h2;
    const float z = staticLine(erair, h1, h2p, t, w).impedanceOhm;
    dzdh2 = (1.0f / h2p) * scaledChange(z, tp, h2) / (h2p - h2);
  }

  // strip thickness
  float dzdt = 0.0f;
  if (t > 0.0f) {
    const float tpp = widen * t;
    const float z = staticLine(erair, h1, h2, tpp, w).impedanceOhm;
    dzdt = (1.0f / tpp) * scaledChange(z, tp, t) / (tpp - t);
  }

  // strip width
  const float wp = widen * w;
  const float dzdw = relativeSlope(staticLine(air, wp).impedanceOhm, tp, w, wp);

  const float slopeSum = dzdh1 / h1 + dzdh2 - 2.0f * dzdt - (2.0f / w) * dzdw;
  return incrementalInductanceLoss(er, slopeSum, rs);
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

LineLosses lineLosses(float er, float f, float h1, float h2, float conductivitySPerM,
                      float roughnessM, float t, float lossTangent, float w, float eff) {
  LineLosses los;
  los.wavelengthInch = 999.999f;

  if (f != 0.0f) {
    if (conductivitySPerM != 0.0f) {
      const float rs = roughSurfaceResistance(f, conductivitySPerM, roughnessM);
      los.conductorDbPerInch = conductorLoss(er, h1, h2, t, w, rs);
    }

    // wavelengths
    los.wavelengthInch = freeSpaceWavelength(f);
    const float wg = guidedWavelength(los.wavelengthInch, eff);

    if (er != 1.0f) {
      los.dielectricDbPerInch = dielectricLoss(er, eff, lossTangent, wg);
      los.radiationDbPerInch = radiationLoss(eff, h1, los.wavelengthInch);
    }

    los.totalDbPerInch =
        (los.conductorDbPerInch + los.dielectricDbPerInch) + los.radiationDbPerInch;
    if (los.totalDbPerInch != 0.0f) {
      los.unloadedQ = (pi * dbPerNeper) / (los.totalDbPerInch * wg);
      return los;
    }
  }

  // no frequency, or no loss at all
  if (conductivitySPerM + lossTangent == 0.0f) los.unloadedQ = 999999.9f;
  return los;
}

}  // namespace veltramond
