#include "batch/text_run.h"

#include <sstream>

#include "batch/batch_run.h"

namespace veltramond::batch {

BatchTextRun runBatchOnText(const std::vector<std::string>& args, const std::string& input) {
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  BatchTextRun run;
  run.exitStatus = runBatch(args, in, out, err);
  run.output = out.str();
  run.messages = err.str();
  return run;
}

}  // namespace veltramond::batch
