#include "batch/shortest_float.h"

#include <array>
#include <charconv>

namespace veltramond::batch {

void appendShortest(std::string& text, float value) {
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  text.append(buffer.data(), result.ptr);
}

std::string shortest(float value) {
  std::string text;
  appendShortest(text, value);
  return text;
}

}  // namespace veltramond::batch
