// The float conversions the WebAssembly build supplies to <charconv> give,
// text for text and bit for bit, what GCC's library gives natively.
#include "web/charconv_float.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace {

using veltramond::web::floatFromChars;
using veltramond::web::floatToChars;

std::string nativeText(float value, bool fixed) {
  std::array<char, 80> buffer{};
  const auto end = fixed ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                         std::chars_format::fixed)
                         : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return {buffer.data(), end.ptr};
}

std::string webText(float value, bool fixed) {
  std::array<char, 80> buffer{};
  const auto end = fixed ? floatToChars(buffer.data(), buffer.data() + buffer.size(), value,
                                        std::chars_format::fixed)
                         : floatToChars(buffer.data(), buffer.data() + buffer.size(), value);
  EXPECT_EQ(end.ec, std::errc());
  return {buffer.data(), end.ptr};
}

void expectSameText(float value) {
  for (const bool fixed : {false, true}) {
    EXPECT_EQ(webText(value, fixed), nativeText(value, fixed))
        << std::hexfloat << value << (fixed ? " fixed" : " plain");
  }
}

// Floats where the notation, the digit count or the exact digits of a
// whole number change, and a seeded sample of every kind of float.
std::vector<float> writtenCases() {
  std::vector<float> cases = {
      0.0f,         -0.0f,     1.0f,         -1.0f,    0.1f,      1e-5f,       1.5e-5f,
      1e-4f,        123456.0f, 1e5f,         1e7f,     1.2e7f,    16777216.0f, 16777217.0f * 2.0f,
      123456789.0f, 1e10f,     1e11f,        1e20f,    1e21f,     1e30f,       FLT_MAX,
      -FLT_MAX,     FLT_MIN,   FLT_TRUE_MIN, INFINITY, -INFINITY, NAN,         -NAN};
  for (int power = -45; power <= 38; ++power) {
    const float ten = std::pow(10.0f, static_cast<float>(power));
    cases.insert(cases.end(), {ten, std::nextafter(ten, 0.0f), std::nextafter(ten, INFINITY)});
  }
  std::mt19937 random(24);
  for (int i = 0; i < 1 << 20; ++i)
    cases.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
  return cases;
}

TEST(WebCharconvFloat, WritesWhatTheNativeLibraryWrites) {
  for (const float value : writtenCases()) expectSameText(value);
}

TEST(WebCharconvFloat, ReportsAShortBuffer) {
  std::array<char, 4> buffer{};
  const auto end = floatToChars(buffer.data(), buffer.data() + buffer.size(), 123456.0f);
  EXPECT_EQ(end.ec, std::errc::value_too_large);
}

// What each reading gives: where it stopped, its error and the value's bits.
struct Reading {
  std::ptrdiff_t consumed;
  std::errc error;
  std::uint32_t bits;
};

Reading nativeReading(const std::string& text) {
  float value = -7.0f;
  const auto end = std::from_chars(text.data(), text.data() + text.size(), value);
  return {end.ptr - text.data(), end.ec, std::bit_cast<std::uint32_t>(value)};
}

Reading webReading(const std::string& text) {
  float value = -7.0f;
  const auto end = floatFromChars(text.data(), text.data() + text.size(), value);
  return {end.ptr - text.data(), end.ec, std::bit_cast<std::uint32_t>(value)};
}

void expectSameReading(const std::string& text) {
  const Reading native = nativeReading(text);
  const Reading web = webReading(text);
  EXPECT_EQ(web.consumed, native.consumed) << text;
  EXPECT_EQ(web.error, native.error) << text;
  if (native.error == std::errc() && !std::isnan(std::bit_cast<float>(native.bits))) {
    EXPECT_EQ(web.bits, native.bits) << text;
  }
}

TEST(WebCharconvFloat, ReadsEdgesAsTheNativeLibrary) {
  for (const char* text : {"0",
                           "-0",
                           "1",
                           "2.5",
                           ".5",
                           "5.",
                           "1e5",
                           "1E5",
                           "1e+5",
                           "1e-5",
                           "00012",
                           "1.5x",
                           "-",
                           "",
                           ".",
                           "e5",
                           "1e",
                           "1e+",
                           "+1",
                           " 1",
                           "inf",
                           "-inf",
                           "infinity",
                           "INF",
                           "nan",
                           "nan(123)",
                           "-nan",
                           "3.4028235e38",
                           "3.4028236e38",
                           "3.40282357e38",
                           "1e39",
                           "-1e50",
                           "1e-38",
                           "1.4e-45",
                           "7e-46",
                           "7.1e-46",
                           "1e-46",
                           "0e-500",
                           "0.000000e999",
                           "1e-99999",
                           "123456789012345678901234567890",
                           "0.1000000000000000000000000000001",
                           "16777217",
                           "16777219",
                           "33554431"}) {
    expectSameReading(text);
  }
}

TEST(WebCharconvFloat, ReadsHalfwayAndRandomNumbersAsTheNativeLibrary) {
  std::mt19937 random(23);
  std::array<char, 128> buffer{};
  for (int i = 0; i < 100000; ++i) {
    const float value = std::fabs(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    if (!std::isfinite(value)) continue;
    // the exact midpoint to the next float, on which the rounding decides
    const double next = std::nextafter(value, INFINITY);
    const double half = (static_cast<double>(value) + next) / 2.0;
    for (const double exact : {static_cast<double>(value), half}) {
      std::snprintf(buffer.data(), buffer.size(), "%.40e", exact);
      expectSameReading(buffer.data());
      std::snprintf(buffer.data(), buffer.size(), "%.9g", exact);
      expectSameReading(buffer.data());
    }
    std::snprintf(buffer.data(), buffer.size(), "%u.%ue%d", static_cast<unsigned>(random()),
                  static_cast<unsigned>(random()), static_cast<int>(random() % 100) - 60);
    expectSameReading(buffer.data());
  }
}

}  // namespace
