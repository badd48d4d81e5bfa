// One run of veltramond-batch on a text in memory: what the page computes
// its rows with, so that every cell it shows is the command's own.
#pragma once

#include <string>
#include <vector>

namespace veltramond::web {

struct BatchTextRun {
  int exitStatus = 0;    // as the command's
  std::string output;    // the CSV it writes (or --help's text)
  std::string messages;  // what it writes to standard error
};

// Runs the command with `args` (its options, without a file name) on the
// CSV text `input`.
BatchTextRun runBatchOnText(const std::vector<std::string>& args, const std::string& input);

// The arguments of a run, given one a line (the page passes them so).
std::vector<std::string> argumentLines(const std::string& text);

}  // namespace veltramond::web
