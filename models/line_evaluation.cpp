#include "models/line_evaluation.h"

#include "models/msimp.h"
#include "models/mszo.h"

namespace veltramond {

namespace {

long evaluations = 0;

}  // namespace

void evaluateLine(Results& r, float er, float f, float h1, float h2, float t, float w) {
  ++evaluations;
  msimp(r.msimp1, er, h1, h2, t, w);
  mszo(r.mszo1, r.msimp1.ef, er, f, h1, w, r.msimp1.zo);
}

long lineEvaluations() {
  return evaluations;
}

}  // namespace veltramond
