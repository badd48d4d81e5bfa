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
float conductorLoss(const CrossSection& line, float rs) {
  CrossSection air = line;
  air.substrate.er = erair;
  const StaticTerms airTerms = staticTerms(air);  // for the two widths
  const float h1 = line.substrate.heightInch;
  const float t = line.strips.thicknessInch;
  const float w = line.strips.baseWidthInch;
  const float tp = staticLine(airTerms, w).impedanceOhm;

  // ground-plane height
  const float h1p = widen * h1;
  CrossSection higher = air;
  higher.substrate.heightInch = h1p;
  const float dzdh1 = relativeSlope(staticLine(higher).impedanceOhm, tp, h1, h1p);

  // top cover, only when it is near enough to matter
  float dzdh2 = 0.0f;
  if (line.coverHeightInch) {
    const float h2 = *line.coverHeightInch;
    const float r = h2 / h1;
    if (r <= 10.0f) {
      const float h2p = widen * h2;
      CrossSection raised = air;
      raised.coverHeightInch = h2p;
      const float z = staticLine(raised).impedanceOhm;
      dzdh2 = (1.0f / h2p) * scaledChange(z, tp, h2) / (h2p - h2);
    }
  }

  // strip thickness
  float dzdt = 0.0f;
  if (t > 0.0f) {
    const float tpp = widen * t;
    CrossSection thicker = air;
    thicker.strips.thicknessInch = tpp;
    const float z = staticLine(thicker).impedanceOhm;
    dzdt = (1.0f / tpp) * scaledChange(z, tp, t) / (tpp - t);
  }

  // strip width
  const float wp = widen * w;
  const float dzdw = relativeSlope(staticLine(airTerms, wp).impedanceOhm, tp, w, wp);

  const float slopeSum = dzdh1 / h1 + dzdh2 - 2.0f * dzdt - (2.0f / w) * dzdw;
  return incrementalInductanceLoss(line.substrate.er, slopeSum, rs);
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

LineLosses lineLosses(const CrossSection& line, float f, float eff) {
  LineLosses los;
  // no frequency: no loss and no wavelength
  if (f == 0.0f) return los;

  const float er = line.substrate.er;
  const StripMetal& metal = line.metal;
  if (metal.conductivitySPerM != 0.0f) {
    const float rs = roughSurfaceResistance(f, metal.conductivitySPerM, metal.roughnessM);
    los.conductorDbPerInch = conductorLoss(line, rs);
  }

  // wavelengths
  const float wl = freeSpaceWavelength(f);
  los.wavelengthInch = wl;
  const float wg = guidedWavelength(wl, eff);

  if (er != 1.0f) {
    los.dielectricDbPerInch = dielectricLoss(er, eff, line.substrate.lossTangent, wg);
    los.radiationDbPerInch = radiationLoss(eff, line.substrate.heightInch, wl);
  }

  return withTotal(los, wg);
}

LineLosses withTotal(LineLosses los, float wg) {
  los.totalDbPerInch = (los.conductorDbPerInch + los.dielectricDbPerInch) + los.radiationDbPerInch;
  los.unloadedQ.reset();
  if (los.totalDbPerInch != 0.0f) los.unloadedQ = (pi * dbPerNeper) / (los.totalDbPerInch * wg);
  return los;
}

}  // namespace veltramond
