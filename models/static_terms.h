// The static model split at the strip width. The terms that depend only on
// the substrate, the cover and the strip thickness are formed once; the model
// at each width takes them from there. staticLine(line) is
// staticLine(staticTerms(line), line.strips.baseWidthInch), bit for bit: the
// same operations on the same floats, only fewer times.
#pragma once

#include "models/static_line.h"

namespace veltramond {

struct StaticTerms {
  float h1 = 0, t = 0;  // substrate height and strip thickness, inch

  // open-line effective dielectric constant (er + 1)/2 + (er - 1)/2 q
  float efMean = 0;    // (er + 1) 0.5
  float efSpread = 0;  // (er - 1) 0.5
  float b = 0;         // substrate factor of the filling-factor exponent

  // zero thickness: the top-cover correction, for a cover at h2/h1 up to
  // coverCorrectionFarthestOverHeight
  bool cover = false;
  float p = 0;    // 270 (1 - tanh(ap))
  float aqd = 0;  // (1 + h2/h1)^2
  float qc = 1;   // filling-factor correction tanh(aqc)

  // non-zero thickness: the width correction du1 = (th/pi) ln(1 + (4e/th) tanh^2)
  float thOverPi = 0;   // th/pi
  float eOverTh = 0;    // 10.873127/th
  float durFactor = 0;  // 0.5 (1 + 1/cosh(sqrt(er - 1))), dur = durFactor du1
};

// The terms of `line` apart from its width.
StaticTerms staticTerms(const CrossSection& line);

// The static model of the line of `terms` at width widthInch.
StaticLine staticLine(const StaticTerms& terms, float widthInch);

}  // namespace veltramond
