#include "batch/shortest_float.h"

#include <array>
#include <charconv>
#include <cmath>
#include <system_error>

namespace veltramond::batch {

void appendShortest(std::string& text, float value) {
  if (std::isnan(value)) {  // whatever its sign bit
    text += "nan";
    return;
  }
  std::array<char, 32> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  text.append(buffer.data(), result.ptr);
}

std::string shortestFixed(float value) {
  std::array<char, 64> buffer{};
  const auto result =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed);
  if (result.ec != std::errc()) return shortest(value);
  return {buffer.data(), result.ptr};
}

std::string shortest(float value) {
  std::string text;
  appendShortest(text, value);
  return text;
}

}  // namespace veltramond::batch
