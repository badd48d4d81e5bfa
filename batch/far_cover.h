// A cover so far above the substrate that it changes no result: the row is
// computed as open above, and its notes say so.
#pragma once

#include "batch/line_row.h"
#include "models/cross_section.h"

namespace veltramond::batch {

// Beyond this many substrate heights the field solver's results with the
// cover equal those without it to the float's last digit (every line and
// pair tried, widths of 0.2 to 100 heights, in air and on Er 4.4, from
// 3e4 heights on), and from about 1e8 heights the plates' Green's
// function loses digits of its own (a nan from about 1e11).
inline constexpr float fieldCoverFarthestOverHeight = 1.0e5f;

// The farthest cover, in substrate heights above the substrate, that the
// models of `solver` take into account.
float coverFarthestOverHeight(LineSolver solver);

// `line` without its cover when the cover lies beyond the solver's reach;
// returns whether it did so.
bool dropFarCover(CrossSection& line, LineSolver solver);

}  // namespace veltramond::batch
