// The batch output: one CSV header, then one row per input line with the
// inputs as used, the results and a status.
#pragma once

#include <string>

#include "batch/line_results_row.h"
#include "batch/line_row.h"

namespace veltramond::batch {

// The header line, ended by CR LF.
std::string resultHeader();

// Appends the row of one line to `text`, ended by CR LF. `results` is null
// when nothing was computed; `status` is "ok" or what went wrong.
void appendResultRow(std::string& text, const RowInputs& used, const LineResults* results,
                     const std::string& status);

// A cell as CSV writes it: in double quotes, quotes doubled, when it holds a
// comma, a quote or a line end.
std::string csvCell(const std::string& text);

}  // namespace veltramond::batch
