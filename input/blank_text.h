// A text field counts as blank when all of its characters are blanks.
#pragma once

#include <string>

namespace veltramond {

inline bool isBlank(const std::string& text) {
  return text.find_first_not_of(' ') == std::string::npos;
}

}  // namespace veltramond
