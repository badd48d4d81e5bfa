// The line of the design state, as the design procedures take it.
#pragma once

#include "input/state.h"
#include "models/cross_section.h"

namespace veltramond {

// The dialog's line: a rectangular strip under a cover. The strip's width is
// the reports' to set (withWidth), or the synthesis's to find: 0 here.
inline CrossSection designLine(const LineEntries& d) {
  CrossSection line;
  line.substrate = {d.er, d.lossTangent, d.h1};
  line.coverHeightInch = d.h2;
  line.metal = {d.conductivitySPerM, d.roughnessM};
  line.strips = rectangularStrips(0.0f, d.t);
  return line;
}

}  // namespace veltramond
