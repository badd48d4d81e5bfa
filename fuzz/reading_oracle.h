// A second, deliberately plain reading of console answers and defaults-file
// records, written apart from driver/answer_reader.cpp so that the fuzz
// targets can compare the two:
//   - lines are cut at LF; a CR just before the LF (or at the very end of the
//     input) belongs to the line end;
//   - a numeric field is the first 13 characters, cut at a comma, with every
//     blank removed; its grammar is checked by a regular expression and its
//     value is the C library's correctly rounded strtof of the same text
//     written in C syntax (D -> e, the bare-sign exponent 1-3 -> 1e-3).
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace fuzzoracle {

// The lines of a console input or file as a reader sees them.
inline std::vector<std::string> splitLines(std::string_view bytes) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < bytes.size()) {
    std::size_t end = bytes.find('\n', start);
    const bool terminated = end != std::string_view::npos;
    if (!terminated) end = bytes.size();
    std::string line(bytes.substr(start, end - start));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = terminated ? end + 1 : end;
  }
  return lines;
}

// What a numeric answer reads as: nothing when it is unreadable (or beyond
// the single-precision range), else the float nearest to its decimal value.
inline std::optional<float> numericValue(std::string_view line) {
  std::string field(line.substr(0, 13));
  const auto comma = field.find(',');
  if (comma != std::string::npos) field.resize(comma);
  std::string packed;
  for (char c : field) {
    if (c != ' ') packed.push_back(c);
  }
  if (packed.empty()) return 0.0f;

  static const std::regex grammar(
      R"(^([+-]?(?:[0-9]+\.?[0-9]*|\.[0-9]+))(?:[EeDd]([+-]?[0-9]+)|([+-][0-9]+))?$)");
  std::smatch m;
  if (!std::regex_match(packed, m, grammar)) return std::nullopt;
  std::string text = m[1].str();
  if (m[2].matched) text += "e" + m[2].str();
  if (m[3].matched) text += "e" + m[3].str();

  errno = 0;
  char* end = nullptr;
  const float value = std::strtof(text.c_str(), &end);
  if (end != text.c_str() + text.size()) return std::nullopt;
  if (std::isinf(value)) return std::nullopt;  // beyond the float range
  return value;
}

// The 20-column text field of a line.
inline std::string textValue(std::string_view line) {
  std::string field(line.substr(0, 20));
  field.resize(20, ' ');
  return field;
}

}  // namespace fuzzoracle
