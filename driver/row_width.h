// The strip width of one row of a width table: the swept width in ANALYSIS,
// the width synthesised for the row's target impedance in SYNTHESIS.
#pragma once

#include "design/line_analysis.h"
#include "driver/console.h"
#include "driver/design_line.h"
#include "driver/no_width_message.h"
#include "driver/report_values.h"
#include "driver/row_value.h"
#include "driver/state.h"

namespace veltramond {

inline void sweptWidth(const State& st, ReportValues& rv) {
  rv.w = rowValue(st.blk2.wmin, rv.il, st.blk3.wstep);
}

// Sets rv.zod and synthesises rv.w for it; rv.isyne tells whether it failed,
// and a failure has been shown on the console.
inline void synthesisedWidth(State& st, Console& con, ReportValues& rv) {
  rv.zod = rowValue(st.blk3.zmin, rv.il, st.blk3.zstep);
  rv.isyne = synthesiseWidth(st.results, designLine(st.blk2), rv.f, rv.zod, rv.w);
  if (rv.isyne != 0) reportNoWidth(con);
}

}  // namespace veltramond
