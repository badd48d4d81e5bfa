#include "driver/output_fields.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace veltramond {
namespace {

std::string rightAligned(const std::string& text, int w) {
  if (static_cast<int>(text.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

// The exact decimal expansion of |value|: a float converts to a double
// exactly, and a double prints exactly with enough digits (2^-149 has 149).
std::string exactMagnitude(float value) {
  char buf[400];
  std::snprintf(buf, sizeof buf, "%.160f", static_cast<double>(std::fabs(value)));
  return buf;
}

// Rounds the exact decimal text "iii.ffff..." to d decimals, halves away
// from zero, and returns the integer digits and the d decimals.
void roundDecimal(const std::string& exact, int d, std::string& whole, std::string& decimals) {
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

}  // namespace

std::string fixed(float value, int w, int d) {
  if (std::isnan(value)) return rightAligned("NaN", w);
  const std::string sign = std::signbit(value) ? "-" : "";
  if (std::isinf(value)) {
    const int longForm = std::signbit(value) ? 9 : 8;
    return rightAligned(sign + (w >= longForm ? "Infinity" : "Inf"), w);
  }
  std::string whole;
  std::string decimals;
  roundDecimal(exactMagnitude(value), d, whole, decimals);
  std::string text = sign + whole + "." + decimals;
  if (static_cast<int>(text.size()) > w && whole == "0") text = sign + "." + decimals;
  return rightAligned(text, w);
}

std::string intField(int value, int w) {
  return rightAligned(std::to_string(value), w);
}

std::string textField(const std::string& text, int w) {
  std::string field = text.substr(0, static_cast<std::size_t>(w));
  field.resize(static_cast<std::size_t>(w), ' ');
  return field;
}

}  // namespace veltramond
