// Hammerstad-Jensen static model. A strip of zero thickness is taken with the
// zero-thickness formulas and a closed-form top-cover correction; a strip of
// any other thickness with the thickness correction, and the cover then plays
// no part.
#include "models/msimp.h"

#include <cmath>

#include "models/line_constants.h"
#include "models/whole_powers.h"
#include "models/width_functions.h"

namespace veltramond {

namespace {

// Zero-thickness strip under a top cover at h2.
void zeroThicknessLine(Msimp1& msimp1, float er, float h1, float h2, float w) {
  const float u = msimp1.u;
  msimp1.weff = w;

  // open air line
  const float up = w / h1;
  const float tp1 = widthExponent(up);
  const float fwh = widthFunction(tp1);
  const float zoai = airLineImpedance(up, fwh);

  float qc = 1.0f;
  float zoa = zoai;
  const float temp = h2 / h1;
  if (temp <= 100.0f) {
    // impedance correction for the top cover
    const float r = h2 / h1;
    const float ap = 1.192f + 0.706f * std::sqrt(1.0f + r) - 1.389f / (1.0f + r);
    const float p = 270.0f * (1.0f - std::tanh(ap));
    const float aqn = 0.012f * u + 0.177f * pow2(u) - 0.027f * pow3(u);
    const float aqd = pow2(1.0f + r);
    float aq = aqn / aqd;
    if (aq < 0.0f) aq = 0.0f;  // wide strip: aqn turns negative
    const float tp2 = (1.0f + aq) / (1.0f - aq);
    const float q = 1.0109f - 0.5f * std::log(tp2);
    const float dzo = p * q;
    zoa = zoai - dzo;
    // filling-factor correction for the top cover
    const float aqc = 1.043f + 0.121f * h2 / h1 - 1.164f * h1 / h2;
    qc = std::tanh(aqc);
  }

  const float qi = fillingFactor(u, er);
  const float qff = qi * qc;
  const float ef = (er + 1.0f) * 0.5f + (er - 1.0f) * 0.5f * qff;
  msimp1.ef = ef;
  msimp1.zoa = zoa;
  msimp1.zo = zoa / std::sqrt(ef);
}

// Strip of thickness t; the cover height does not enter.
void thickLine(Msimp1& msimp1, float er, float h1, float t) {
  const float u = msimp1.u;
  const float th = t / h1;

  // thickness correction of the width, in air and on the substrate
  const float tn = std::tanh(std::sqrt(6.517f * u));
  const float du1 = th / pi * std::log(1.0f + 10.873127f / th * pow2(tn));
  const float dur = 0.5f * (1.0f + 1.0f / std::cosh(std::sqrt(er - 1.0f))) * du1;
  const float u1 = u + du1;
  const float ur = u + dur;
  msimp1.weff = h1 * ur;

  // air lines at the two corrected widths
  float temp = widthExponent(u1);
  const float fu1 = widthFunction(temp);
  const float z01u1 = airLineImpedance(u1, fu1);
  temp = widthExponent(ur);
  const float fur = widthFunction(temp);
  const float z01ur = airLineImpedance(ur, fur);

  const float effur = openLineEffective(ur, er);
  msimp1.zo = z01ur / std::sqrt(effur);
  msimp1.zoa = z01u1;
  msimp1.ef = effur * pow2(z01u1 / z01ur);
}

}  // namespace

void msimp(Msimp1& msimp1, float er, float h1, float h2, float t, float w) {
  msimp1.u = w / h1;
  if (t == 0.0f) {
    zeroThicknessLine(msimp1, er, h1, h2, w);
  } else {
    thickLine(msimp1, er, h1, t);
  }
}

}  // namespace veltramond
