// Kirschning and Jansen's dispersion of the coupled impedances (IEEE MTT-32,
// 1984), power-current impedances like the single strip's (Jansen and
// Kirschning 1983). The even mode follows the single strip's form
// Z(f) = Z(0) ((0.9408 ee(f)^C - 0.9603)/((0.9408 - d) ee(0)^C - 0.9603))^Q0
// with the single strip's exponent Q0 = R17 and its effective dielectric
// constants ee(0) and ee(f) (Kirschning and Jansen 1982), as the corrected
// set has it, not the even mode's own; its own C (the single strip's R8 with
// the gap's terms Q12 ... Q20) and d (R9 with Q21 in R4). The odd mode
// is drawn towards the single strip's Z0(f) the more, the wider the gap and
// the higher the frequency.
#include "models/pair_impedance_dispersion.h"

#include <cmath>

#include "models/dispersion_forms.h"
#include "models/whole_powers.h"

namespace veltramond {

namespace {

float evenImpedance(float u, float g, const SingleStripAtFrequency& single,
                    const ModeLine& statics) {
  const DispersionTerms& s = single.terms;
  const DispersionFactors& k = single.factors;
  const float er = s.er;
  const float fn = s.fhGhzMm;
  const float fn20 = std::pow(fn / 20.0f, 4.91f);
  const float q11 = 0.893f * (1.0f - 0.3f / (1.0f + 0.7f * (er - 1.0f)));
  const float q12 =
      2.121f * (fn20 / (1.0f + q11 * fn20)) * std::exp(-2.87f * g) * std::pow(g, 0.902f);
  const float q13 = 1.0f + 0.038f * std::pow(er / 8.0f, 5.1f);
  const float er15 = pow4(er / 15.0f);
  const float q14 = 1.0f + 1.203f * er15 / (1.0f + er15);
  const float q15 = 1.887f * std::exp(-1.5f * std::pow(g, 0.84f)) * std::pow(g, q14) /
                    (1.0f + 0.41f * pow3(fn / 15.0f) * std::pow(u, 2.0f / q13) /
                                (0.125f + std::pow(u, 1.626f / q13)));
  const float q16 = q15 * (1.0f + 9.0f / (1.0f + 0.403f * pow2(er - 1.0f)));
  const float q17 = 0.394f * (1.0f - std::exp(-1.47f * std::pow(u / 7.0f, 0.672f))) *
                    (1.0f - std::exp(-4.25f * std::pow(fn / 20.0f, 1.87f)));
  const float q18 = 0.61f * (1.0f - std::exp(-2.13f * std::pow(u / 8.0f, 1.593f))) /
                    (1.0f + 6.544f * std::pow(g, 4.17f));
  const float q19 =
      0.21f * pow4(g) /
      ((1.0f + 0.18f * std::pow(g, 4.9f)) * (1.0f + 0.1f * pow2(u)) * (1.0f + pow3(fn / 24.0f)));
  const float q20 = q19 * (0.09f + 1.0f / (1.0f + 0.1f * std::pow(er - 1.0f, 2.7f)));
  const float u25 = std::pow(u, 2.5f);
  const float q21 = std::fabs(1.0f - 42.54f * std::pow(g, 0.133f) * std::exp(-0.812f * g) * u25 /
                                         (1.0f + 0.033f * u25));

  // d, the single strip's R9 with the coupling factor Q21 in R4
  const float re = s.r5;
  const float qe = 0.016f + std::pow(0.0514f * er * q21, 4.524f);
  const float er6 = pow6(er - 1.0f);
  const float de = 5.086f * qe * re / (0.3838f + 0.386f * qe) *
                   std::exp(-22.2f * std::pow(u, 1.92f)) / (1.0f + 1.2992f * re) * er6 /
                   (1.0f + 10.0f * er6);

  const float ce = k.r8 - q12 + q16 - q17 + q18 + q20;
  return powerCurrentImpedance(statics.impedanceOhm, single.staticEr, single.dispersiveEr, ce, de,
                               k.r17);
}

float oddImpedance(float u, float g, const SingleStripAtFrequency& single, const ModeLine& statics,
                   float erAtFrequency) {
  const float er = single.terms.er;
  const float fn = single.terms.fhGhzMm;
  const float e1 = er - 1.0f;
  const float q29 = 15.16f / (1.0f + 0.196f * pow2(e1));
  const float e13 = pow12(e1 / 13.0f);
  const float q26 = 30.0f - 22.2f * (e13 / (1.0f + 3.0f * e13)) - q29;
  const float q28 = 0.149f * pow3(e1) / (94.5f + 0.038f * pow3(e1));
  const float e15 = std::pow(e1, 1.5f);
  const float q27 = 0.4f * std::pow(g, 0.84f) * (1.0f + 2.5f * e15 / (5.0f + e15));
  const float q25 =
      (0.3f * pow2(fn) / (10.0f + pow2(fn))) * (1.0f + 2.333f * pow2(e1) / (5.0f + pow2(e1)));
  const float u894 = std::pow(u, 0.894f);
  const float q24 =
      2.506f * q28 * u894 / (3.575f + u894) * std::pow((1.0f + 1.3f * u) * fn / 99.25f, 4.29f);
  const float q23 =
      1.0f + 0.005f * fn * q27 /
                 ((1.0f + 0.812f * std::pow(fn / 15.0f, 1.9f)) * (1.0f + 0.025f * pow2(u)));
  const float q22 =
      0.925f * std::pow(fn / q26, 1.536f) / (1.0f + 0.3f * std::pow(fn / 30.0f, 1.536f));

  const float zl = single.impedanceOhm;
  const float drawn =
      statics.impedanceOhm * std::pow(erAtFrequency / statics.effectiveEr, q22) - zl * q23;
  return zl + drawn / (1.0f + q24 + std::pow(0.46f * g, 2.2f) * q25);
}

}  // namespace

ModeImpedances dispersiveImpedances(float u, float g, const SingleStripAtFrequency& single,
                                    const PairModes& statics, float oddEr) {
  return {evenImpedance(u, g, single, statics.even),
          oddImpedance(u, g, single, statics.odd, oddEr)};
}

}  // namespace veltramond
