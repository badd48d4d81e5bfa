#include "text/answer_reader.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>

namespace veltramond {

std::optional<std::string> readRecord(std::istream& in, std::size_t columns) {
  std::string kept;
  std::size_t length = 0;
  bool any = false;
  std::streambuf* buf = in.rdbuf();
  for (;;) {
    const auto c = buf->sbumpc();
    if (c == std::char_traits<char>::eof()) {
      in.setstate(std::ios::eofbit);
      if (!any) return std::nullopt;
      break;
    }
    any = true;
    if (c == '\n') break;
    if (kept.size() < columns + 1) kept.push_back(static_cast<char>(c));
    ++length;
  }
  // A CR just before the LF belongs to the line end.
  if (length <= columns + 1 && !kept.empty() && kept.back() == '\r' && length == kept.size()) {
    kept.pop_back();
  }
  if (kept.size() > columns) kept.resize(columns);
  return kept;
}

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

}  // namespace

std::optional<float> parseNumericField(std::string_view record) {
  std::string_view field = record.substr(0, kNumericColumns);
  std::string s;  // the field without blanks, up to a comma
  for (char c : field) {
    if (c == ',') break;
    if (c != ' ') s.push_back(c);
  }
  if (s.empty()) return 0.0f;

  std::size_t i = 0;
  bool negative = false;
  if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
  std::string mantissa;
  bool point = false;
  int digits = 0;
  for (; i < s.size(); ++i) {
    if (isDigit(s[i])) {
      mantissa.push_back(s[i]);
      ++digits;
    } else if (s[i] == '.' && !point) {
      mantissa.push_back('.');
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return std::nullopt;

  long exponent = 0;
  if (i < s.size()) {
    if (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')
      ++i;
    else if (s[i] != '+' && s[i] != '-')
      return std::nullopt;
    bool negativeExponent = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negativeExponent = s[i++] == '-';
    if (i >= s.size()) return std::nullopt;
    for (; i < s.size(); ++i) {
      if (!isDigit(s[i])) return std::nullopt;
      if (exponent < 100000) exponent = exponent * 10 + (s[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }

  const std::string text = mantissa + "e" + std::to_string(exponent);
  float value = 0.0f;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec == std::errc::result_out_of_range) {
    // Below the smallest single-precision value reads as zero; beyond the
    // largest cannot be held and is unreadable.
    errno = 0;
    const double wide = std::strtod(text.c_str(), nullptr);
    if (std::fabs(wide) >= 1.0) return std::nullopt;
    value = 0.0f;
  } else if (ec != std::errc() || end != text.data() + text.size()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::string parseTextField(std::string_view record) {
  std::string field(record.substr(0, kTextColumns));
  field.resize(kTextColumns, ' ');
  return field;
}

int menuChoice(float answer) {
  const float rounded = std::round(answer);
  if (rounded >= 2147483648.0f) return INT_MAX;
  if (rounded < -2147483648.0f) return INT_MIN;
  return static_cast<int>(rounded);
}

}  // namespace veltramond
