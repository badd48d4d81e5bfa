// Normalised sensitivities of the dispersive impedance: the relative change
// of zof over the relative change of one design quantity, by a forward
// difference with the quantity enlarged by 0.1 %.
#include "design/mssen.h"

#include "models/line_evaluation.h"

namespace veltramond {

namespace {

constexpr float widen = 1.001f;

// Relative change of zof over the relative change of a quantity, from the
// impedance tp at its entry value tp1 and the latest evaluation at xp.
float sensitivity(const Results& r, float tp, float tp1, float xp) {
  const float z = r.mszo1.zof;
  return ((z - tp) * tp1 / tp) / (xp - tp1);
}

}  // namespace

void mssen(Results& r, float er, float f, float h1, float h2, float t, float w) {
  evaluateLine(r, er, f, h1, h2, t, w);
  const float tp = r.mszo1.zof;
  Mssen1 sen;

  // strip width
  const float wp = widen * w;
  evaluateLine(r, er, f, h1, h2, t, wp);
  sen.szow = sensitivity(r, tp, w, wp);

  // substrate height (ground plane)
  const float h1p = widen * h1;
  evaluateLine(r, er, f, h1p, h2, t, w);
  sen.szoh1 = sensitivity(r, tp, h1, h1p);

  // dielectric constant
  const float erp = widen * er;
  evaluateLine(r, erp, f, h1, h2, t, w);
  sen.szoer = sensitivity(r, tp, er, erp);

  // top cover
  const float h2p = widen * h2;
  evaluateLine(r, er, f, h1, h2p, t, w);
  sen.szoh2 = sensitivity(r, tp, h2, h2p);

  // strip thickness; a strip of zero thickness has no thickness to vary
  sen.szot = 0.0f;
  if (t != 0.0f) {
    const float tpp = widen * t;
    evaluateLine(r, er, f, h1, h2, tpp, w);
    sen.szot = sensitivity(r, tp, t, tpp);
  }

  r.mssen1 = sen;
  evaluateLine(r, er, f, h1, h2, t, w);
}

}  // namespace veltramond
