#include "text/output_fields.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace veltramond {
namespace {

// Products of a significand and a power of ten up to 2^128.
__extension__ typedef unsigned __int128 Wide;

constexpr std::array<std::uint64_t, 20> kPowersOfTen = [] {
  std::array<std::uint64_t, 20> p{};
  p[0] = 1;
  for (std::size_t i = 1; i < p.size(); ++i) p[i] = p[i - 1] * 10;
  return p;
}();

void fillStars(char* field, int w) {
  std::memset(field, '*', static_cast<std::size_t>(w));
}

void rightAligned(char* field, int w, std::string_view text) {
  const int size = static_cast<int>(text.size());
  if (size > w) {
    fillStars(field, w);
    return;
  }
  std::memset(field, ' ', static_cast<std::size_t>(w - size));
  std::memcpy(field + (w - size), text.data(), text.size());
}

// |value| = m * 2^e with m < 2^24: the significand and exponent of a finite
// float, subnormals included.
void decompose(float value, std::uint32_t& m, int& e) {
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const auto biased = static_cast<int>((bits >> 23) & 0xffu);
  m = bits & 0x7fffffu;
  if (biased == 0) {
    e = -149;
  } else {
    m |= 0x800000u;
    e = biased - 150;
  }
}

// N = |value| * 10^d rounded half away from zero, exactly; false when N is
// `limit` or more (then its digits are never formed). d <= 19, limit <= 10^19.
bool roundedScaled(float value, int d, std::uint64_t limit, std::uint64_t& n) {
  std::uint32_t m = 0;
  int e = 0;
  decompose(value, m, e);
  const Wide scale = kPowersOfTen[static_cast<std::size_t>(d)];
  Wide scaled = 0;
  if (e >= 0) {
    // a normal float here, m >= 2^23: from e = 41 on it is 2^64 or more
    if (e > 40) return false;
    scaled = (static_cast<Wide>(m) << e) * scale;  // below 2^64 * 10^19 < 2^128
  } else {
    const Wide exact = static_cast<Wide>(m) * scale;  // below 2^24 * 10^19 < 2^88
    const int shift = -e;
    // exact / 2^shift: the remainder is a half or more exactly when the
    // highest bit shifted out is set
    if (shift > 100) {
      scaled = 0;  // below 2^-12
    } else {
      scaled = (exact >> shift) + ((exact >> (shift - 1)) & 1u);
    }
  }
  if (scaled >= limit) return false;
  n = static_cast<std::uint64_t>(scaled);
  return true;
}

}  // namespace

void writeFixed(char* field, float value, int w, int d) {
  if (std::isnan(value)) {
    rightAligned(field, w, "NaN");
    return;
  }
  const bool negative = std::signbit(value);
  if (std::isinf(value)) {
    const int longForm = negative ? 9 : 8;
    const std::string_view text = w >= longForm ? "-Infinity" : "-Inf";
    rightAligned(field, w, negative ? text : text.substr(1));
    return;
  }
  // The text is the sign, the whole digits, the point and d decimals. Even
  // without the zero of a magnitude below 1 it needs sign + 1 + d columns,
  // and N = |value| * 10^d must have at most w - sign - 1 digits.
  // Up to kMaxFixedWidth columns, N has at most 19 digits; a wider field
  // (the program prints none) would show asterisks for 20 digits or more.
  assert(w <= kMaxFixedWidth);
  const int sign = negative ? 1 : 0;
  const int digitRoom = std::min(w - sign - 1, kMaxFixedWidth - 1);
  std::uint64_t n = 0;
  if (d > digitRoom ||
      !roundedScaled(value, d, kPowersOfTen[static_cast<std::size_t>(digitRoom)], n)) {
    fillStars(field, w);
    return;
  }

  // Digits from the right end of the field: d decimals, the point, then the
  // whole part; a whole part of 0 is written as a zero only if it fits.
  char* end = field + w;
  char* p = end;
  for (int i = 0; i < d; ++i) {
    *--p = static_cast<char>('0' + n % 10);
    n /= 10;
  }
  *--p = '.';
  if (n == 0) {
    if (p - field > sign) *--p = '0';
  } else {
    do {
      *--p = static_cast<char>('0' + n % 10);
      n /= 10;
    } while (n != 0);
  }
  if (negative) *--p = '-';
  std::memset(field, ' ', static_cast<std::size_t>(p - field));
}

std::string fixed(float value, int w, int d) {
  std::string field(static_cast<std::size_t>(w), ' ');
  writeFixed(field.data(), value, w, d);
  return field;
}

std::string intField(int value, int w) {
  const std::string text = std::to_string(value);
  if (static_cast<int>(text.size()) > w) return std::string(static_cast<std::size_t>(w), '*');
  return std::string(static_cast<std::size_t>(w) - text.size(), ' ') + text;
}

std::string textField(const std::string& text, int w) {
  std::string field = text.substr(0, static_cast<std::size_t>(w));
  field.resize(static_cast<std::size_t>(w), ' ');
  return field;
}

}  // namespace veltramond
