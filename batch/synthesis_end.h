// How a width synthesis ended, in the words of a row's status: the one
// place where the ends of the search become texts.
#pragma once

#include <string>

#include "batch/length_units.h"
#include "design/width_synthesis.h"

namespace veltramond::batch {

// The width synthesised for z ohm as `found` tells it: empty when a width
// was found that the interactive tables print, otherwise what happened.
// Lengths are written in `unit`.
std::string synthesisProblem(const WidthSynthesis& found, float z, LengthUnit unit);

}  // namespace veltramond::batch
