#include "web/batch_text_run.h"

#include <sstream>

namespace veltramond::web {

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
