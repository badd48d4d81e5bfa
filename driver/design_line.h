// The line of the design state, as the design procedures take it.
#pragma once

#include "design/line_design.h"
#include "driver/state.h"

namespace veltramond {

inline LineDesign designLine(const Blk2& d) {
  return {d.er, d.h1, d.h2, d.t, d.tlos, d.res, d.sr};
}

}  // namespace veltramond
