// How a width synthesis ended, in the words of a row's status: the one
// place where the ends of the search become texts.
#pragma once

#include <string>

#include "batch/length_units.h"
#include "design/mswh_trace.h"

namespace veltramond::batch {

// The width synthesised for z ohm as the search `trace` describes it, with
// the width w it ended on (inch): empty when a width was found that the
// interactive tables print, otherwise what happened. Lengths are written in
// `unit`.
std::string synthesisProblem(const MswhTrace& trace, float z, float w, LengthUnit unit);

}  // namespace veltramond::batch
