// One run of veltramond-batch on a text in memory: how the web page computes
// its rows, so that every cell it shows is the command's own, and how the
// tests run the command.
#pragma once

#include <string>
#include <vector>

namespace veltramond::batch {

struct BatchTextRun {
  int exitStatus = 0;    // as runBatch's
  std::string output;    // the CSV it writes (or --help's text)
  std::string messages;  // what it writes to standard error
};

// Runs the command with `args` (its options, without a file name) on the
// CSV text `input`.
BatchTextRun runBatchOnText(const std::vector<std::string>& args, const std::string& input);

}  // namespace veltramond::batch
