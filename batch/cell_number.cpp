#include "batch/cell_number.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <system_error>

namespace veltramond::batch {

namespace {

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

// Whether the magnitude of the decimal number `text` (its syntax already
// accepted) is below 1: the power of ten of its first nonzero digit is
// negative. The exponent is read saturated, so that no length of it
// overflows.
bool belowOne(std::string_view text) {
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  std::size_t i = 0;
  long long wholeDigits = 0;  // before the point, leading zeros left out
  for (; i < text.size() && isDigit(text[i]); ++i) {
    if (wholeDigits > 0 || text[i] != '0') ++wholeDigits;
  }
  long long power = wholeDigits - 1;
  if (wholeDigits == 0 && i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && text[i] == '0'; ++i) --power;
  }
  while (i < text.size() && (isDigit(text[i]) || text[i] == '.')) ++i;
  long long exponent = 0;
  if (i < text.size()) {  // 'e' or 'E'
    ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    for (; i < text.size(); ++i) {
      if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negative) exponent = -exponent;
  }
  return power + exponent < 0;
}

}  // namespace

Reading readNumber(std::string_view text, float& value) {
  if (text.empty()) return Reading::empty;
  // from_chars takes a minus sign but no plus sign, and no blanks
  const bool plus = text.front() == '+';
  std::string_view digits = text;
  if (plus) digits.remove_prefix(1);
  const bool signOk = !digits.empty() && (digits.front() != '-' || !plus);
  if (!signOk || std::isspace(static_cast<unsigned char>(digits.front())) != 0) {
    return Reading::unreadable;
  }
  const char* end = digits.data() + digits.size();
  const auto [ptr, ec] = std::from_chars(digits.data(), end, value, std::chars_format::general);
  if (ptr != end) return Reading::unreadable;
  if (ec == std::errc::result_out_of_range) {
    return belowOne(digits) ? Reading::tooSmall : Reading::tooLarge;
  }
  if (ec != std::errc() || !std::isfinite(value)) return Reading::unreadable;
  return Reading::number;
}

}  // namespace veltramond::batch
