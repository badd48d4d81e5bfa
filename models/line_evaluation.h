// One evaluation of a line: the static model, then the dispersion model fed
// with its static results.
#pragma once

#include "models/line_results.h"

namespace veltramond {

void evaluateLine(Results& r, float er, float f, float h1, float h2, float t, float w);

// How many evaluations of a line this process has made so far; a procedure's
// share is the difference of two readings.
long lineEvaluations();

}  // namespace veltramond
