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

std::string messageNumber(float value) {
  if (!std::isfinite(value)) return shortest(value);
  std::array<char, 64> buffer{};
  char* const end = buffer.data() + buffer.size();
  const auto exponentForm = std::to_chars(buffer.data(), end, value, std::chars_format::scientific);
  const std::string withExponent(buffer.data(), exponentForm.ptr);
  const int exponent = std::stoi(withExponent.substr(withExponent.find('e') + 1));
  constexpr int smallestPlain = -4;  // 0.0001
  constexpr int largestPlain = 15;   // below 1e16
  if (value != 0.0f && (exponent < smallestPlain || exponent > largestPlain)) return withExponent;
  const auto plain = std::to_chars(buffer.data(), end, value, std::chars_format::fixed);
  return {buffer.data(), plain.ptr};
}

std::string shortest(float value) {
  std::string text;
  appendShortest(text, value);
  return text;
}

}  // namespace veltramond::batch
