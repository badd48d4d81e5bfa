// Kirschning and Jansen's static coupled-strip formulas (IEEE MTT-32, 1984,
// with the corrections of MTT-33, 1985). They start from the single strip of
// the same width: its effective dielectric constant and impedance
// (Hammerstad-Jensen) are taken from the single strip's model.
#include "models/pair_thin_static.h"

#include <cmath>

#include "models/pair_single_strip.h"
#include "models/physical_constants.h"
#include "models/whole_powers.h"

namespace veltramond {

namespace {

// The even mode's effective dielectric constant: the single strip's formula
// at the equivalent width v, which tends to u as the gap opens.
float evenPermittivity(float er, float u, float g) {
  const float g2 = pow2(g);
  const float v = u * (20.0f + g2) / (10.0f + g2) + g * std::exp(-g);
  return openThinStrip(er, v).effectiveEr;
}

// The odd mode's effective dielectric constant, which tends to the single
// strip's ef as the gap opens.
float oddPermittivity(float er, float u, float g, float ef) {
  const float ao = 0.7287f * (ef - (er + 1.0f) * 0.5f) * (1.0f - std::exp(-0.179f * u));
  const float bo = 0.747f * er / (0.15f + er);
  const float co = bo - (bo - 0.207f) * std::exp(-0.414f * u);
  const float dO = 0.593f + 0.694f * std::exp(-0.562f * u);
  return ((er + 1.0f) * 0.5f + ao - ef) * std::exp(-co * std::pow(g, dO)) + ef;
}

// Q4 and Q10, the coupling terms of the even and odd impedances; both vanish
// as the gap opens.
struct CouplingTerms {
  float q4 = 0;
  float q10 = 0;
};

CouplingTerms couplingTerms(float u, float g) {
  const float q1 = 0.8695f * std::pow(u, 0.194f);
  const float q2 = 1.0f + 0.7519f * g + 0.189f * std::pow(g, 2.31f);
  const float q3 = 0.1975f + std::pow(16.6f + pow6(8.4f / g), -0.387f) +
                   std::log(pow10(g) / (1.0f + pow10(g / 3.4f))) / 241.0f;
  const float eg = std::exp(-g);
  const float q4 = (2.0f * q1 / q2) / (eg * std::pow(u, q3) + (2.0f - eg) * std::pow(u, -q3));
  const float q5 = 1.794f + 1.14f * std::log(1.0f + 0.638f / (g + 0.517f * std::pow(g, 2.43f)));
  const float q6 = 0.2305f + std::log(pow10(g) / (1.0f + pow10(g / 5.8f))) / 281.3f +
                   std::log(1.0f + 0.598f * std::pow(g, 1.154f)) / 5.1f;
  const float q7 = (10.0f + 190.0f * pow2(g)) / (1.0f + 82.3f * pow3(g));
  const float q8 = std::exp(-6.5f - 0.95f * std::log(g) - pow5(g / 0.15f));
  const float q9 = std::log(q7) * (q8 + 1.0f / 16.5f);
  const float q10 = q4 - (q5 / q2) * std::pow(u, q6 * std::pow(u, -q9));
  return {q4, q10};
}

}  // namespace

PairModes thinPairStatic(float er, float u, float g) {
  const StaticLine single = openThinStrip(er, u);
  const float ef = single.effectiveEr;
  const float zl = single.impedanceOhm;

  PairModes m;
  m.even.effectiveEr = evenPermittivity(er, u, g);
  m.odd.effectiveEr = oddPermittivity(er, u, g, ef);

  // the single strip's air-line impedance zl sqrt(ef) over eta scales the
  // coupling terms
  const CouplingTerms c = couplingTerms(u, g);
  const float airShare = zl / freeSpaceImpedanceOhm * std::sqrt(ef);
  m.even.impedanceOhm = zl * std::sqrt(ef / m.even.effectiveEr) / (1.0f - airShare * c.q4);
  m.odd.impedanceOhm = zl * std::sqrt(ef / m.odd.effectiveEr) / (1.0f - airShare * c.q10);
  return m;
}

}  // namespace veltramond
