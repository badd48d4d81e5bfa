// A view into one strip-width synthesis, for tests and benchmarks: the widths
// at which it evaluated the line. The reports call the plain synthesiseWidth
// of design/width_synthesis.h, which keeps no trace.
#pragma once

#include <vector>

#include "design/width_synthesis.h"

namespace veltramond {

// synthesiseWidth that also records every evaluated width, in order, inch,
// into `evaluatedWidths` (cleared first).
WidthSynthesis synthesiseWidth(const CrossSection& line, float fGhz, float targetOhm,
                               std::vector<float>& evaluatedWidths);

}  // namespace veltramond
