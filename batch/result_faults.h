// Results no line can have: a computed row that holds one fails, with a
// status naming the first such result.
#pragma once

#include <optional>
#include <string>

#include "batch/line_row.h"
#include "batch/output_columns.h"
#include "batch/result_csv.h"

namespace veltramond::batch {

// A field solver's error estimate above this, per cent, fails its row:
// twenty times the solver's tolerance. Between the tolerance and this bound
// the row stays ok, and its notes say the solver fell short.
inline constexpr float uncertaintyFailsAbovePct = 1.0f;

// The fault of the first result, in the order of the columns, that is not a
// finite number or lies beyond its column's bound (an effective dielectric
// constant below 1, a negative loss, an impedance not above 0, an odd-mode
// impedance above the even-mode one, an error estimate above
// uncertaintyFailsAbovePct), as the status says it after "row N: "; none
// when every result is one a line can have, known well enough.
std::optional<std::string> resultFault(const RowInputs& used, RowResults results,
                                       const OutputForm& form);

}  // namespace veltramond::batch
