// One run of veltramond-batch over the given streams.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <vector>

namespace veltramond::batch {

// `args` are the command-line arguments after the program name. Returns the
// exit status: 0 when every row was computed, 1 when any row failed, 2 when
// the run could not start (nothing is then written to `out`), the input
// could not be read or the output not written (the rows before stay
// written). Messages go to `err`, lines ended by LF.
int runBatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err);

}  // namespace veltramond::batch
