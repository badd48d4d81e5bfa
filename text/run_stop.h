// A run that must stop (an unreadable answer, the end of the console input,
// a file that cannot be opened or written) throws RunStop. It unwinds to the
// program's entry, which writes the report on the error stream, flushes and
// closes what is open and ends with exit status 2.
#pragma once

#include <stdexcept>
#include <string>

namespace veltramond {

class RunStop : public std::runtime_error {
 public:
  explicit RunStop(const std::string& report) : std::runtime_error(report) {}
};

}  // namespace veltramond
