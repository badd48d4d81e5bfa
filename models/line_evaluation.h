// One evaluation of a line: the static model, then the dispersion model fed
// with its static results.
#pragma once

#include "models/cross_section.h"
#include "models/dispersion_terms.h"
#include "models/dispersive_line.h"
#include "models/static_line.h"
#include "models/static_terms.h"

namespace veltramond {

struct LineEvaluation {
  StaticLine statics;
  DispersiveLine dispersive;  // at the frequency of the evaluation
};

LineEvaluation evaluateLine(const CrossSection& line, float fGhz);

// The terms of both models that do not depend on the strip width, for
// evaluating one line at many widths.
struct LineTerms {
  StaticTerms statics;
  DispersionTerms dispersion;
};

LineTerms lineTerms(const CrossSection& line, float fGhz);

// evaluateLine of the line of `terms` at width widthInch, bit for bit, with
// the terms formed once.
LineEvaluation evaluateLine(const LineTerms& terms, float widthInch);

}  // namespace veltramond
