#include "web/batch_text_run.h"

#include <sstream>

#include "batch/batch_run.h"

namespace veltramond::web {

BatchTextRun runBatchOnText(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  BatchTextRun run;
  run.exitStatus = batch::runBatch(args, in, out, err);
  run.output = out.str();
  run.messages = err.str();
  return run;
}

std::vector<std::string> argumentLines(const std::string& text) {
  std::vector<std::string> args;
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty()) args.push_back(line);
  }
  return args;
}

}  // namespace veltramond::web
