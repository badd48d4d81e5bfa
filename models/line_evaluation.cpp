#include "models/line_evaluation.h"

#include "models/msimp.h"
#include "models/mszo.h"

namespace veltramond {

LineTerms lineTerms(float er, float f, float h1, float h2, float t) {
  return {staticTerms(er, h1, h2, t), dispersionTerms(er, f, h1)};
}

void evaluateLine(Results& r, const LineTerms& terms, float w) {
  msimp(r.msimp1, terms.statics, w);
  mszo(r.mszo1, terms.dispersion, r.msimp1.ef, w, r.msimp1.zo);
}

void evaluateLine(Results& r, float er, float f, float h1, float h2, float t, float w) {
  msimp(r.msimp1, er, h1, h2, t, w);
  mszo(r.mszo1, r.msimp1.ef, er, f, h1, w, r.msimp1.zo);
}

}  // namespace veltramond
