#include "models/line_evaluation.h"

namespace veltramond {

LineTerms lineTerms(float er, float f, float h1, float h2, float t) {
  return {staticTerms(er, h1, h2, t), dispersionTerms(er, f, h1)};
}

LineEvaluation evaluateLine(const LineTerms& terms, float w) {
  const StaticLine s = staticLine(terms.statics, w);
  return {s, dispersiveLine(terms.dispersion, s.effectiveEr, w, s.impedanceOhm)};
}

LineEvaluation evaluateLine(float er, float f, float h1, float h2, float t, float w) {
  const StaticLine s = staticLine(er, h1, h2, t, w);
  return {s, dispersiveLine(s.effectiveEr, er, f, h1, w, s.impedanceOhm)};
}

}  // namespace veltramond
