// The strip width of one row of a width table: the swept width in ANALYSIS,
// the width synthesised for the row's target impedance in SYNTHESIS.
#pragma once

#include "design/mswh.h"
#include "driver/console.h"
#include "driver/report_values.h"
#include "driver/row_value.h"
#include "driver/state.h"

namespace veltramond {

inline void sweptWidth(const State& st, ReportValues& rv) {
  rv.w = rowValue(st.blk2.wmin, rv.il, st.blk3.wstep);
}

// Sets rv.zod and synthesises rv.w for it; rv.isyne tells whether it failed.
inline void synthesisedWidth(State& st, Console& con, ReportValues& rv) {
  const Blk2& d = st.blk2;
  rv.zod = rowValue(st.blk3.zmin, rv.il, st.blk3.zstep);
  mswh(st.results, con, d.er, rv.f, d.h1, d.h2, rv.isyne, d.t, rv.w, rv.zod);
}

}  // namespace veltramond
