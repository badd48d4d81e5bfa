#include "models/line_evaluation.h"

namespace veltramond {

LineTerms lineTerms(const CrossSection& line, float fGhz) {
  return {staticTerms(line), dispersionTerms(line.substrate, fGhz)};
}

LineEvaluation evaluateLine(const LineTerms& terms, float widthInch) {
  const StaticLine s = staticLine(terms.statics, widthInch);
  return {s, dispersiveLine(terms.dispersion, s, widthInch)};
}

LineEvaluation evaluateLine(const CrossSection& line, float fGhz) {
  const StaticLine s = staticLine(line);
  return {s, dispersiveLine(line, s, fGhz)};
}

}  // namespace veltramond
