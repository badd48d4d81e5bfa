// The batch output: one CSV header, then one row per input line with the
// inputs as shown, the results and a status; the columns are those of
// batch/output_columns.h.
#pragma once

#include <optional>
#include <string>

#include "batch/length_units.h"
#include "batch/line_results_row.h"
#include "batch/line_row.h"
#include "batch/output_columns.h"

namespace veltramond::batch {

// The header line for a run in `unit`, ended by CR LF; with the pair
// columns `withPairs`.
std::string resultHeader(LengthUnit unit, bool withPairs);

// The header name of the first result of `results` that is not a finite
// number, or none.
std::optional<std::string> firstNonFiniteResult(const RowInputs& used, RowResults results,
                                                LengthUnit unit, bool withPairs);

// Appends the row of one line or pair to `text`, ended by CR LF. `results`
// holds none when nothing was computed; `status` is "ok" or what went wrong.
void appendResultRow(std::string& text, const RowInputs& used, RowResults results, LengthUnit unit,
                     bool withPairs, const std::string& status);

// A cell as CSV writes it: in double quotes, quotes doubled, when it holds a
// comma, a quote or a line end.
std::string csvCell(const std::string& text);

}  // namespace veltramond::batch
