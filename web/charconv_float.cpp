#include "web/charconv_float.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "dragonbox/dragonbox.h"
#include "fast_float/fast_float.h"

namespace veltramond::web {

namespace {

// A float's magnitude as the shortest decimal that reads back as it:
// `digits` (no trailing zeros) times ten to `exponent`.
struct ShortestDecimal {
  std::string digits;
  int exponent = 0;
};

ShortestDecimal shortestDecimal(float magnitude) {
  const auto decimal = jkj::dragonbox::to_decimal(magnitude);
  return {std::to_string(decimal.significand), decimal.exponent};
}

// Every whole float (below 2^128) fits; the extension keeps -Wpedantic quiet.
__extension__ using Wide = unsigned __int128;

// The exact digits of a float that is a whole number.
std::string wholeDigits(float magnitude) {
  std::uint32_t bits = 0;
  std::memcpy(&bits, &magnitude, sizeof bits);
  const int biased = static_cast<int>(bits >> 23);
  const int power = biased - 150;  // value = significand * 2^power
  Wide value = (bits & 0x7fffffu) | (biased != 0 ? 0x800000u : 0u);
  value = power >= 0 ? value << power : value >> -power;
  std::string text;
  do {
    text.insert(text.begin(), static_cast<char>('0' + static_cast<int>(value % 10)));
    value /= 10;
  } while (value != 0);
  return text;
}

std::string fixedText(float magnitude, const ShortestDecimal& decimal) {
  if (decimal.exponent >= 0) return wholeDigits(magnitude);
  const int whole = static_cast<int>(decimal.digits.size()) + decimal.exponent;
  if (whole > 0) {
    std::string text = decimal.digits;
    text.insert(static_cast<std::size_t>(whole), 1, '.');
    return text;
  }
  return "0." + std::string(static_cast<std::size_t>(-whole), '0') + decimal.digits;
}

std::string scientificText(const ShortestDecimal& decimal) {
  const int power = decimal.exponent + static_cast<int>(decimal.digits.size()) - 1;
  std::string text(1, decimal.digits[0]);
  if (decimal.digits.size() > 1) text += "." + decimal.digits.substr(1);
  text += power < 0 ? "e-" : "e+";
  const int size = power < 0 ? -power : power;
  if (size < 10) text += '0';
  return text + std::to_string(size);
}

std::to_chars_result put(char* first, char* last, std::string_view text) {
  if (last - first < static_cast<std::ptrdiff_t>(text.size())) {
    return {last, std::errc::value_too_large};
  }
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

// The text of `value` in fixed notation, scientific, or (neither) the
// shorter of the two.
std::to_chars_result format(char* first, char* last, float value, bool fixed, bool scientific) {
  const std::string sign = std::signbit(value) ? "-" : "";
  const float magnitude = std::fabs(value);
  if (std::isnan(value)) return put(first, last, sign + "nan");
  if (std::isinf(value)) return put(first, last, sign + "inf");
  if (magnitude == 0.0f) return put(first, last, sign + (scientific ? "0e+00" : "0"));
  const ShortestDecimal decimal = shortestDecimal(magnitude);
  if (fixed) return put(first, last, sign + fixedText(magnitude, decimal));
  if (scientific) return put(first, last, sign + scientificText(decimal));
  const std::string inFixed = fixedText(magnitude, decimal);
  const std::string inScientific = scientificText(decimal);
  return put(first, last, sign + (inFixed.size() <= inScientific.size() ? inFixed : inScientific));
}

// Whether the number read from [first, last) has a nonzero digit before
// its exponent: a value that became 0 then lay below the float range.
bool nonzeroDigits(const char* first, const char* last) {
  for (const char* c = first; c != last && *c != 'e' && *c != 'E'; ++c) {
    if (*c >= '1' && *c <= '9') return true;
  }
  return false;
}

// Reads a float or a double as GCC's library does: the nearest value; a
// number beyond the type's range is result_out_of_range.
template <class Real>
std::from_chars_result readReal(const char* first, const char* last, Real& value,
                                std::chars_format form) {
  fast_float::chars_format readAs = fast_float::chars_format::general;
  if (form == std::chars_format::fixed) {
    readAs = fast_float::chars_format::fixed;
  } else if (form == std::chars_format::scientific) {
    readAs = fast_float::chars_format::scientific;
  } else if (form != std::chars_format::general) {
    return {first, std::errc::invalid_argument};
  }
  Real read = 0;
  const auto result = fast_float::from_chars(first, last, read, readAs);
  if (result.ec != std::errc()) return {result.ptr, result.ec};
  const char* digits = first != last && *first == '-' ? first + 1 : first;
  const bool numeral = digits != last && (*digits == '.' || (*digits >= '0' && *digits <= '9'));
  if (numeral && (std::isinf(read) || (read == 0 && nonzeroDigits(digits, result.ptr)))) {
    return {result.ptr, std::errc::result_out_of_range};
  }
  value = read;
  return {result.ptr, std::errc()};
}

}  // namespace

std::to_chars_result floatToChars(char* first, char* last, float value) {
  return format(first, last, value, false, false);
}

std::to_chars_result floatToChars(char* first, char* last, float value, std::chars_format form) {
  if (form == std::chars_format::fixed) return format(first, last, value, true, false);
  if (form == std::chars_format::scientific) return format(first, last, value, false, true);
  return {first, std::errc::invalid_argument};
}

std::from_chars_result floatFromChars(const char* first, const char* last, float& value,
                                      std::chars_format form) {
  return readReal(first, last, value, form);
}

std::from_chars_result doubleFromChars(const char* first, const char* last, double& value,
                                       std::chars_format form) {
  return readReal(first, last, value, form);
}

}  // namespace veltramond::web
