// Kirschning and Jansen's dispersion of the coupled modes (IEEE MTT-32,
// 1984). Each mode follows the single strip's form (Kirschning-Jansen 1982,
// whose P1 ... P4 it shares): ee(f) = er - (er - ee(0))/(1 + F(fn)). The
// even mode's F carries P7, which grows as the gap narrows; the odd mode's
// carries P15, which scales its frequency. Both tend to 1 as the gap opens,
// where both modes disperse as the single strip.
#include "models/pair_permittivity_dispersion.h"

#include <cmath>

#include "models/dispersion_forms.h"
#include "models/whole_powers.h"

namespace veltramond {

namespace {

// F of the even mode.
float evenFactor(float g, const SingleStripAtFrequency& single) {
  const DispersionTerms& s = single.terms;
  const DispersionFactors& k = single.factors;
  const float er = s.er;
  const float fn = s.fhGhzMm;
  const float p5 = 0.334f * std::exp(-3.3f * pow3(er / 15.0f)) + 0.746f;
  const float p6 = p5 * std::exp(-std::pow(fn / 18.0f, 0.368f));
  const float p7 = 1.0f + 4.069f * p6 * std::pow(g, 0.479f) *
                              std::exp(-1.347f * std::pow(g, 0.595f) - 0.17f * std::pow(g, 2.5f));
  return dispersionFunction(k.p1, s.p2, (k.p3 * s.p4 + 0.1844f * p7) * fn);
}

// F of the odd mode.
float oddFactor(float u, float g, const SingleStripAtFrequency& single) {
  const DispersionTerms& s = single.terms;
  const DispersionFactors& k = single.factors;
  const float er = s.er;
  const float fn = s.fhGhzMm;
  const float p8 = 0.7168f * (1.0f + 1.076f / (1.0f + 0.0576f * (er - 1.0f)));
  const float p9 = p8 - 0.7913f * (1.0f - std::exp(-std::pow(fn / 20.0f, 1.424f))) *
                            std::atan(2.481f * std::pow(er / 8.0f, 0.946f));
  const float p10 = 0.242f * std::pow(er - 1.0f, 0.55f);
  const float p11 =
      0.6366f * (std::exp(-0.3401f * fn) - 1.0f) * std::atan(1.263f * std::pow(u / 3.0f, 1.629f));
  const float p12 = p9 + (1.0f - p9) / (1.0f + 1.183f * std::pow(u, 1.376f));
  const float p13 = 1.695f * p10 / (0.414f + 1.605f * p10);
  const float p14 = 0.8928f + 0.1072f * (1.0f - std::exp(-0.42f * std::pow(fn / 20.0f, 3.215f)));
  const float p15 =
      std::fabs(1.0f - 0.8928f * (1.0f + p11) * p12 * std::exp(-p13 * std::pow(g, 1.092f)) / p14);
  return dispersionFunction(k.p1, s.p2, (k.p3 * s.p4 + 0.1844f) * fn * p15);
}

}  // namespace

ModePermittivities dispersivePermittivities(float u, float g, const SingleStripAtFrequency& single,
                                            const ModePermittivities& statics) {
  const float er = single.terms.er;
  return {dispersedEr(er, statics.even, evenFactor(g, single)),
          dispersedEr(er, statics.odd, oddFactor(u, g, single))};
}

}  // namespace veltramond
