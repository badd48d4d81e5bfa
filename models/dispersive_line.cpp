// Kirschning-Jansen frequency dispersion of the effective dielectric constant
// and of the characteristic impedance. The terms that do not depend on the
// width are formed once per substrate and frequency (dispersionTerms); each
// step below says where it takes them.
#include "models/dispersive_line.h"

#include <cmath>

#include "models/dispersion_forms.h"
#include "models/dispersion_terms.h"
#include "models/physical_constants.h"
#include "models/whole_powers.h"

namespace veltramond {

DispersionTerms dispersionTerms(const Substrate& substrate, float f) {
  const float er = substrate.er;
  const float h1 = substrate.heightInch;
  DispersionTerms s;
  s.er = er;
  s.f = f;
  s.h1 = h1;
  s.dispersive = !(er == 1.0f || f == 0.0f);
  if (!s.dispersive) return s;

  const float fn = f * h1 * mmPerInch;
  s.fhGhzMm = fn;

  // effective dielectric constant
  s.p1Slope = 0.6315f + 0.525f / pow20(1.0f + 0.157f * fn / 10.0f);
  s.p2 = 0.33622f * (1.0f - std::exp(-0.03442f * er));
  s.p3Band = fn >= 0.35f;
  s.p3Rising = fn <= 75.0f;
  if (s.p3Band && s.p3Rising) s.p3Rise = 1.0f - std::exp(-std::pow(fn / 38.7f, 4.97f));
  s.p4 = 3.751f;
  if (er <= 25.0f) s.p4 = 1.0f + 2.751f * (1.0f - std::exp(-pow8(er / 15.916f)));

  // characteristic impedance
  const float r1 = 0.03891f * std::pow(er, 1.4f);
  if (r1 <= 30.0f) s.r7Term = 0.3144f * std::exp(-r1);
  s.r4 = 0.016f + std::pow(0.0514f * er, 4.524f);
  if (fn >= 0.1f) s.r5 = pow12(fn / 28.843f);
  s.r8Er = std::pow(er, 1.674f);
  s.r8Fn = std::pow(fn / 18.365f, 2.745f);
  if (s.r5 != 0.0f) {
    const float tp1 = std::log10(s.r4);
    const float tp2 = std::log10(s.r5);
    s.r9Logs = tp1 + tp2;
    s.r9Er = pow6(er - 1.0f);
    s.r9Base = 1.0f / ((1.0f + 1.2992f * s.r5) * (1.0f + 10.0f * s.r9Er));
    s.r9BaseLog = std::log10(s.r9Base);
    s.r9Divisor = 0.3838f + 0.386f * s.r4;
  }
  const float r10 = 0.0184f + 0.00044f * std::pow(er, 2.136f);
  float r11 = 0.0f;
  if (fn >= 0.0001f) {
    r11 = pow6(fn / 19.47f);
    r11 = r11 / (1.0f + 0.0962f * r11);
  }
  const float r15 = 0.707f * r10 * std::pow(fn / 12.3f, 1.097f);
  s.r16Base = 1.0f + 0.0503f * er * er * r11;
  s.r17Decay = std::exp(-0.026f * std::pow(fn, 1.15656f) - r15);
  return s;
}

DispersionFactors dispersionFactors(const DispersionTerms& s, float u) {
  DispersionFactors k;

  // effective dielectric constant: p1 and p3; the frequency factors of p1
  // and p3 from dispersionTerms
  k.p1 = 0.27488f + s.p1Slope * u;
  if (u <= 7.0f) k.p1 = k.p1 - 0.065683f * std::exp(-8.7513f * u);
  if (u <= 14.0f && s.p3Band) {
    k.p3 = 0.0363f * std::exp(-4.6f * u);
    if (s.p3Rising) k.p3 = k.p3 * s.p3Rise;
  }

  // characteristic impedance: r8 and r17; r1, r10, r11 and r15 depend on
  // the substrate and frequency only (dispersionTerms)
  const float r2 = 0.267f * pow7(u);
  float r3 = 0.0f;
  if (u <= 135.0f) r3 = 4.766f * std::exp(-3.228f * std::pow(u, 0.641f));

  float r7 = 1.0f;
  if (r2 <= 30.0f) r7 = 1.0f - std::exp(-r2);
  r7 = 1.206f - s.r7Term * r7;

  const float tp = 0.004625f * r3 * s.r8Er * s.r8Fn;
  k.r8 = 2.275f;
  if (tp <= 30.0f) k.r8 = 1.0f + 1.275f * (1.0f - std::exp(-tp));

  const float r12 = 1.0f / (1.0f + 0.00245f * u * u);
  float r16 = s.r16Base;
  if (u <= 27.0f) r16 = 1.0f + (r16 - 1.0f) * (1.0f - std::exp(-pow6(u / 15.0f)));
  k.r17 = r7 * (1.0f - 1.1241f * (r12 / r16) * s.r17Decay);
  return k;
}

DispersiveLine dispersiveLine(const DispersionTerms& s, const StaticLine& statics, float w) {
  const float ef = statics.effectiveEr;
  const float zo = statics.impedanceOhm;
  // the static values stand for an air line and at zero frequency
  if (!s.dispersive) return {ef, zo};

  const float er = s.er;
  const float fn = s.fhGhzMm;
  const float u = w / s.h1;

  const DispersionFactors k = dispersionFactors(s, u);

  // dispersion of the effective dielectric constant; p2 and p4 from
  // dispersionTerms
  const float pf = dispersionFunction(k.p1, s.p2, (0.1844f + k.p3 * s.p4) * fn);
  const float eff = dispersedEr(er, ef, pf);

  // dispersion of the characteristic impedance; r4 and r5 from
  // dispersionTerms
  const float r6 = 22.2f * std::pow(u, 1.92f);

  // r9 is computed only while its factors stay within float range
  float r9 = 0.0f;
  if (s.r5 != 0.0f && r6 <= 75.0f) {
    const float tp = std::exp(-r6);
    float tp3 = std::log10(tp);
    const float tp4 = std::fabs(s.r9Logs + tp3);
    if (tp4 <= 33.0f) {
      const float tp2 = tp * s.r9Er;
      r9 = s.r9Base;
      tp3 = std::fabs(std::log10(tp2) + s.r9BaseLog);
      if (tp3 > 30.0f) {
        r9 = 0.0f;
      } else {
        r9 = 5.086f * tp2 * r9 * s.r4 * s.r5 / s.r9Divisor;
      }
    }
  }

  // r13 over r14, raised to r17
  return {eff, powerCurrentImpedance(zo, ef, eff, k.r8, r9, k.r17)};
}

DispersiveLine dispersiveLine(const CrossSection& line, const StaticLine& statics, float fGhz) {
  return dispersiveLine(dispersionTerms(line.substrate, fGhz), statics, line.strips.baseWidthInch);
}

}  // namespace veltramond
