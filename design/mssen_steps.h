// The evaluations of the sensitivity analysis in their order, with the line
// evaluated through `line`:
//   line.nominal(w)                        the line of the entry values at width w,
//   line.perturbed(er, f, h1, h2, t, w)    a line with one quantity enlarged;
// each leaves r.msimp1 and r.mszo1 describing the line it evaluated. mssen
// evaluates the nominal line from terms formed once; tests count the calls.
#pragma once

#include "models/line_results.h"

namespace veltramond {

namespace sensitivity {

inline constexpr float widen = 1.001f;

// Relative change of zof over the relative change of a quantity, from the
// impedance tp at its entry value tp1 and the latest evaluation at xp.
inline float relativeChange(const Results& r, float tp, float tp1, float xp) {
  const float z = r.mszo1.zof;
  return ((z - tp) * tp1 / tp) / (xp - tp1);
}

}  // namespace sensitivity

template <typename Line>
void sensitivitySteps(Results& r, Line& line, float er, float f, float h1, float h2, float t,
                      float w) {
  using sensitivity::relativeChange;
  using sensitivity::widen;

  line.nominal(w);
  const float tp = r.mszo1.zof;
  Mssen1 sen;

  // strip width
  const float wp = widen * w;
  line.nominal(wp);
  sen.szow = relativeChange(r, tp, w, wp);

  // substrate height (ground plane)
  const float h1p = widen * h1;
  line.perturbed(er, f, h1p, h2, t, w);
  sen.szoh1 = relativeChange(r, tp, h1, h1p);

  // dielectric constant
  const float erp = widen * er;
  line.perturbed(erp, f, h1, h2, t, w);
  sen.szoer = relativeChange(r, tp, er, erp);

  // top cover
  const float h2p = widen * h2;
  line.perturbed(er, f, h1, h2p, t, w);
  sen.szoh2 = relativeChange(r, tp, h2, h2p);

  // strip thickness; a strip of zero thickness has no thickness to vary
  sen.szot = 0.0f;
  if (t != 0.0f) {
    const float tpp = widen * t;
    line.perturbed(er, f, h1, h2, tpp, w);
    sen.szot = relativeChange(r, tp, t, tpp);
  }

  r.mssen1 = sen;
  line.nominal(w);
}

}  // namespace veltramond
