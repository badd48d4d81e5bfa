// Static (quasi-TEM) impedance model of a microstrip line.
#pragma once

#include "models/cross_section.h"

namespace veltramond {

// The static values of one line at one strip width.
struct StaticLine {
  float effectiveEr = 0;         // static effective dielectric constant
  float widthOverH1 = 0;         // W/H1
  float effectiveWidthInch = 0;  // width widened for the strip thickness
  float impedanceOhm = 0;        // static characteristic impedance
  float airImpedanceOhm = 0;     // impedance with air in place of the substrate
};

// The farthest cover, in substrate heights above the substrate, that the
// top-cover correction of a strip without thickness takes.
inline constexpr float coverCorrectionFarthestOverHeight = 100.0f;

// The strip of the line on its substrate, under its cover; its width is the
// base width (the closed form knows no trapezoid and no mask). A strip of
// thickness 0 sees a cover up to coverCorrectionFarthestOverHeight above
// it, one of any other thickness none.
StaticLine staticLine(const CrossSection& line);

}  // namespace veltramond
