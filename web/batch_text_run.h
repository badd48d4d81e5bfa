// The batch run on a text in memory (batch/text_run.h) as the page calls
// it: its arguments come one a line.
#pragma once

#include <string>
#include <vector>

#include "batch/text_run.h"

namespace veltramond::web {

using batch::BatchTextRun;
using batch::runBatchOnText;

// The arguments of a run, given one a line (the page passes them so).
std::vector<std::string> argumentLines(const std::string& text);

}  // namespace veltramond::web
