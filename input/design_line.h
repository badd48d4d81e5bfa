// The line of the design state, as the design procedures take it.
#pragma once

#include "design/line_design.h"
#include "input/state.h"

namespace veltramond {

inline LineDesign designLine(const LineEntries& d) {
  return {d.er, d.h1, d.h2, d.t, d.lossTangent, d.conductivitySPerM, d.roughnessM};
}

}  // namespace veltramond
