// Hammerstad-Jensen static model. A strip of zero thickness is taken with the
// zero-thickness formulas and a closed-form top-cover correction; a strip of
// any other thickness with the thickness correction, and the cover then plays
// no part. The terms that do not depend on the width are formed once per line
// (staticTerms); each step below says where it takes them.
#include "models/static_line.h"

#include <cmath>

#include "models/physical_constants.h"
#include "models/static_terms.h"
#include "models/whole_powers.h"
#include "models/width_functions.h"

namespace veltramond {

namespace {

// Zero-thickness strip, under a top cover when it has one near enough.
StaticLine zeroThicknessLine(const StaticTerms& s, float w) {
  const float h1 = s.h1;
  StaticLine line;
  const float u = w / h1;
  line.widthOverH1 = u;
  line.effectiveWidthInch = w;

  // open air line
  const float fwh = widthFunction(widthExponent(u));
  const float zoai = airLineImpedance(u, fwh);

  float qc = 1.0f;
  float zoa = zoai;
  if (s.cover) {
    // impedance correction for the top cover: r = h2/h1,
    // ap = 1.192 + 0.706 sqrt(1 + r) - 1.389/(1 + r), p = 270 (1 - tanh(ap)),
    // aqd = (1 + r)^2 (staticTerms)
    const float aqn = 0.012f * u + 0.177f * pow2(u) - 0.027f * pow3(u);
    float aq = aqn / s.aqd;
    if (aq < 0.0f) aq = 0.0f;  // wide strip: aqn turns negative
    const float tp2 = (1.0f + aq) / (1.0f - aq);
    const float q = 1.0109f - 0.5f * std::log(tp2);
    const float dzo = s.p * q;
    zoa = zoai - dzo;
    // filling-factor correction for the top cover:
    // qc = tanh(1.043 + 0.121 h2/h1 - 1.164 h1/h2) (staticTerms)
    qc = s.qc;
  }

  const float qi = fillingFactor(u, s.b);
  const float qff = qi * qc;
  const float ef = s.efMean + s.efSpread * qff;
  line.effectiveEr = ef;
  line.airImpedanceOhm = zoa;
  line.impedanceOhm = zoa / std::sqrt(ef);
  return line;
}

// Strip of thickness t; the cover height does not enter.
StaticLine thickLine(const StaticTerms& s, float w) {
  StaticLine line;
  const float u = w / s.h1;
  line.widthOverH1 = u;

  // thickness correction of the width, in air and on the substrate, with
  // th = t/h1 (staticTerms)
  const float tn = std::tanh(std::sqrt(6.517f * u));
  const float du1 = s.thOverPi * std::log(1.0f + s.eOverTh * pow2(tn));
  const float dur = s.durFactor * du1;
  const float u1 = u + du1;
  const float ur = u + dur;
  line.effectiveWidthInch = s.h1 * ur;

  // air lines at the two corrected widths
  const float fu1 = widthFunction(widthExponent(u1));
  const float z01u1 = airLineImpedance(u1, fu1);
  const float fur = widthFunction(widthExponent(ur));
  const float z01ur = airLineImpedance(ur, fur);

  // open-line effective dielectric constant at ur
  const float effur = s.efMean + s.efSpread * fillingFactor(ur, s.b);
  line.impedanceOhm = z01ur / std::sqrt(effur);
  line.airImpedanceOhm = z01u1;
  line.effectiveEr = effur * pow2(z01u1 / z01ur);
  return line;
}

}  // namespace

StaticTerms staticTerms(const CrossSection& line) {
  const float er = line.substrate.er;
  const float h1 = line.substrate.heightInch;
  const float t = line.strips.thicknessInch;
  StaticTerms s;
  s.h1 = h1;
  s.t = t;
  s.efMean = (er + 1.0f) * 0.5f;
  s.efSpread = (er - 1.0f) * 0.5f;
  s.b = fillingFactorSubstrate(er);
  if (t == 0.0f && line.coverHeightInch) {
    const float h2 = *line.coverHeightInch;
    const float coverOverSubstrate = h2 / h1;
    s.cover = coverOverSubstrate <= coverCorrectionFarthestOverHeight;
    if (s.cover) {
      const float r = h2 / h1;
      const float ap = 1.192f + 0.706f * std::sqrt(1.0f + r) - 1.389f / (1.0f + r);
      s.p = 270.0f * (1.0f - std::tanh(ap));
      s.aqd = pow2(1.0f + r);
      const float aqc = 1.043f + 0.121f * h2 / h1 - 1.164f * h1 / h2;
      s.qc = std::tanh(aqc);
    }
  } else if (t != 0.0f) {
    const float th = t / h1;
    s.thOverPi = th / pi;
    s.eOverTh = 10.873127f / th;
    s.durFactor = 0.5f * (1.0f + 1.0f / std::cosh(std::sqrt(er - 1.0f)));
  }
  return s;
}

StaticLine staticLine(const StaticTerms& terms, float widthInch) {
  if (terms.t == 0.0f) return zeroThicknessLine(terms, widthInch);
  return thickLine(terms, widthInch);
}

StaticLine staticLine(const CrossSection& line) {
  return staticLine(staticTerms(line), line.strips.baseWidthInch);
}

}  // namespace veltramond
