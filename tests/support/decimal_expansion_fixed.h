// fixed(w,d) the slow and obviously exact way, as the program printed it
// before it formed the digits itself: the C library writes the float's exact
// decimal expansion, and the text is rounded digit by digit. The fast fixed
// of driver/output_fields.h is checked against it.
#pragma once

#include <cmath>
#include <cstdio>
#include <string>

namespace veltramond::testing {

inline std::string rightAlignedOrStars(const std::string& text, int w) {
  if (static_cast<int>(text.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

// The exact decimal expansion of |value|: a float converts to a double
// exactly, and a double prints exactly with enough digits (2^-149 has 149).
inline std::string exactMagnitude(float value) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.160f", static_cast<double>(std::fabs(value)));
  return buf;
}

// Rounds the exact decimal text "iii.ffff..." to d decimals, halves away
// from zero, and returns the integer digits and the d decimals.
inline void roundDecimal(const std::string& exact, int d, std::string& whole,
                         std::string& decimals) {
  const std::size_t point = exact.find('.');
  whole = exact.substr(0, point);
  std::string frac = exact.substr(point + 1);
  const auto nd = static_cast<std::size_t>(d);
  const bool roundUp = frac.size() > nd && frac[nd] >= '5';
  decimals = frac.substr(0, nd);
  if (!roundUp) return;
  std::string digits = whole + decimals;
  int i = static_cast<int>(digits.size()) - 1;
  while (i >= 0 && digits[static_cast<std::size_t>(i)] == '9') {
    digits[static_cast<std::size_t>(i)] = '0';
    --i;
  }
  if (i < 0) {
    digits.insert(digits.begin(), '1');
  } else {
    ++digits[static_cast<std::size_t>(i)];
  }
  whole = digits.substr(0, digits.size() - nd);
  decimals = digits.substr(digits.size() - nd);
}

// The field of a finite value from its magnitude rounded to d decimals, so
// that a caller checking many fields of one value expands and rounds it only
// once per d.
inline std::string fixedFromRounded(const std::string& whole, const std::string& decimals,
                                    bool negative, int w) {
  const std::string sign = negative ? "-" : "";
  std::string text = sign + whole + "." + decimals;
  if (static_cast<int>(text.size()) > w && whole == "0") text = sign + "." + decimals;
  return rightAlignedOrStars(text, w);
}

inline std::string fixedFromExpansion(const std::string& exact, bool negative, int w, int d) {
  std::string whole;
  std::string decimals;
  roundDecimal(exact, d, whole, decimals);
  return fixedFromRounded(whole, decimals, negative, w);
}

inline std::string expansionFixed(float value, int w, int d) {
  if (std::isnan(value)) return rightAlignedOrStars("NaN", w);
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) {
    const int longForm = std::signbit(value) ? 9 : 8;
    return rightAlignedOrStars(sign + (w >= longForm ? "Infinity" : "Inf"), w);
  }
  return fixedFromExpansion(exactMagnitude(value), std::signbit(value), w, d);
}

}  // namespace veltramond::testing
