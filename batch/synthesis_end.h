// How a width or pair synthesis ended, in the words of a row's status: the one
// place where the ends of the search become texts.
#pragma once

#include <string>

#include "batch/length_units.h"
#include "batch/line_row.h"
#include "design/pair_synthesis.h"
#include "design/width_synthesis.h"

namespace veltramond::batch {

// The width synthesised for z ohm as `found` tells it: empty when a width
// was found that the interactive tables print, otherwise what happened.
// Lengths are written in `unit`; evaluationBound is the search's.
std::string synthesisProblem(const WidthSynthesis& found, float z, LengthUnit unit,
                             int evaluationBound);

}  // namespace veltramond::batch

namespace veltramond::batch {

// The pair synthesised for the targets of the row `used` (zdiff, or zeven
// and zodd) as `found` tells it: empty when a pair was found whose searched
// lengths an analysis takes, otherwise what happened. Lengths are written
// in `unit`; evaluationLimit is the search's.
std::string pairSynthesisProblem(const PairSynthesis& found, const RowInputs& used, LengthUnit unit,
                                 int evaluationLimit);

}  // namespace veltramond::batch
