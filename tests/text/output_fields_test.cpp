#include "text/output_fields.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/support/decimal_expansion_fixed.h"
#include "tests/support/program_fields.h"

namespace veltramond {
namespace {

struct FixedCase {
  float value;
  int w;
  int d;
  const char* text;
};

class FixedField : public ::testing::TestWithParam<FixedCase> {};

TEST_P(FixedField, PrintsAsTheFieldRulesSay) {
  const auto& c = GetParam();
  EXPECT_EQ(fixed(c.value, c.w, c.d), c.text)
      << c.value << " in fixed(" << c.w << "," << c.d << ")";
}

const float kInf = std::numeric_limits<float>::infinity();

INSTANTIATE_TEST_SUITE_P(
    Cases, FixedField,
    ::testing::Values(
        // exact half of the stored value rounds away from zero
        FixedCase{0.125f, 5, 2, " 0.13"}, FixedCase{-0.125f, 5, 2, "-0.13"},
        // 0.35 is stored slightly below 0.35
        FixedCase{0.35f, 4, 1, " 0.3"},
        // the sign bit decides the minus sign, also for values that round to zero
        FixedCase{-0.0f, 6, 3, "-0.000"}, FixedCase{-0.0004f, 6, 3, "-0.000"},
        FixedCase{-0.0f, 8, 3, "  -0.000"},
        // the zero before the point is dropped only when it would not fit
        FixedCase{0.5f, 6, 4, "0.5000"}, FixedCase{0.5f, 5, 4, ".5000"},
        FixedCase{-0.5f, 6, 4, "-.5000"}, FixedCase{0.5f, 7, 4, " 0.5000"},
        FixedCase{12.5f, 7, 4, "12.5000"}, FixedCase{100.0f, 7, 4, "*******"},
        FixedCase{100.0f, 5, 2, "*****"},
        // the carry of the rounding can overflow the field
        FixedCase{99.996f, 5, 2, "*****"}, FixedCase{9.9999f, 6, 3, "10.000"},
        // 999999.9 is stored as 999999.875
        FixedCase{999999.9f, 8, 1, "999999.9"}, FixedCase{9999999.0f, 8, 1, "********"},
        FixedCase{99.9999f, 7, 2, " 100.00"},
        // NaN and infinities
        FixedCase{std::nanf(""), 8, 3, "     NaN"}, FixedCase{kInf, 8, 3, "Infinity"},
        FixedCase{kInf, 7, 3, "    Inf"}, FixedCase{-kInf, 9, 3, "-Infinity"},
        FixedCase{-kInf, 8, 3, "    -Inf"}, FixedCase{kInf, 2, 1, "**"},
        FixedCase{std::nanf(""), 2, 1, "**"},
        // smallest values print their exact expansion rounded
        FixedCase{1e-30f, 8, 4, "  0.0000"}, FixedCase{1.5f, 4, 0, "  2."}));

// Every (w, d) of the program's fields, and a few wider ones.
using Field = testing::FieldSize;
const std::vector<Field>& testedFields() {
  static const std::vector<Field> fields = [] {
    std::vector<Field> all(testing::kProgramFields.begin(), testing::kProgramFields.end());
    all.insert(all.end(), {{4, 0}, {12, 0}, {14, 9}, {kMaxFixedWidth, 7}});
    return all;
  }();
  return fields;
}

// Counts the fields of `values` (both signs of each) that differ from the
// float's exact decimal expansion rounded digit by digit; shows the first
// few. Each magnitude is expanded once.
int differencesFromExpansion(const std::vector<float>& values) {
  int differences = 0;
  const auto compare = [&](float value, const Field& f, const std::string& want) {
    const std::string got = fixed(value, f.w, f.d);
    if (got == want) return;
    if (++differences <= 10) {
      ADD_FAILURE() << "bits " << std::hex << std::bit_cast<std::uint32_t>(value) << std::dec
                    << " in fixed(" << f.w << "," << f.d << "): '" << got << "', expansion '"
                    << want << "'";
    }
  };
  for (const float value : values) {
    const float magnitude = std::fabs(value);
    if (!std::isfinite(magnitude)) {
      for (const Field& f : testedFields()) {
        compare(magnitude, f, testing::expansionFixed(magnitude, f.w, f.d));
        compare(-magnitude, f, testing::expansionFixed(-magnitude, f.w, f.d));
      }
      continue;
    }
    const std::string exact = testing::exactMagnitude(magnitude);
    std::string whole;
    std::string decimals;
    for (const Field& f : testedFields()) {
      testing::roundDecimal(exact, f.d, whole, decimals);
      compare(magnitude, f, testing::fixedFromRounded(whole, decimals, false, f.w));
      compare(-magnitude, f, testing::fixedFromRounded(whole, decimals, true, f.w));
    }
  }
  return differences;
}

// x and its two neighbours on either side, as far as they are finite floats.
void addWithNeighbours(std::vector<float>& values, float x) {
  float v = x;
  for (int i = 0; i < 2 && v > 0.0f; ++i) v = std::nextafter(v, 0.0f);
  for (int i = 0; i < 5 && std::isfinite(v); ++i) {
    values.push_back(v);
    v = std::nextafter(v, kInf);
  }
}

// The values where exact rounding is easiest to get wrong, each with its two
// neighbours on either side: exact halves of the last decimal (odd multiples
// of 2^-(d+1)), the halves below each power of ten up to the largest value
// that fits (where the carry adds a digit: 9.9995 -> 10.000), subnormals and
// the ends of the float range.
TEST(FixedAgainstExpansion, HardCases) {
  std::vector<float> values;
  for (int d = 0; d <= 9; ++d) {
    for (const int odd : {1, 3, 5, 7, 19, 199, 2001, 65535, 1048575}) {
      addWithNeighbours(values, std::ldexp(static_cast<float>(odd), -(d + 1)));
    }
    for (int k = 0; k <= 19 - d; ++k) {
      const double half = std::pow(10.0, k) - 0.5 * std::pow(10.0, -d);
      addWithNeighbours(values, static_cast<float>(half));
      addWithNeighbours(values, static_cast<float>(std::pow(10.0, k)));
    }
  }
  const float tiny = std::numeric_limits<float>::denorm_min();
  for (const float x :
       {tiny, 2 * tiny, std::numeric_limits<float>::min(),
        std::nextafter(std::numeric_limits<float>::min(), 0.0f), std::numeric_limits<float>::max(),
        std::ldexp(1.0f, 63), std::ldexp(1.0f, 64), 1.0e19f}) {
    addWithNeighbours(values, x);
  }
  values.push_back(0.0f);
  values.push_back(std::numeric_limits<float>::infinity());
  values.push_back(std::numeric_limits<float>::quiet_NaN());
  EXPECT_EQ(differencesFromExpansion(values), 0);
}

// A fixed sample of floats: uniform bit patterns (mostly very large or very
// small magnitudes), and magnitudes from 1e-7 to 1e9, where the digits are
// not all zeros or asterisks.
TEST(FixedAgainstExpansion, SeededRandomSample) {
  std::mt19937 random(20261217);
  std::uniform_int_distribution<std::uint32_t> anyBits;
  std::uniform_int_distribution<std::uint32_t> printedExponent(103, 157);  // 2^-24 to 2^30
  std::uniform_int_distribution<std::uint32_t> significand(0, 0x7fffff);
  std::vector<float> values;
  constexpr int kEach = 75000;  // 300,000 floats with their negatives
  for (int i = 0; i < kEach; ++i) {
    values.push_back(std::bit_cast<float>(anyBits(random) & 0x7fffffffu));
    values.push_back(std::bit_cast<float>(printedExponent(random) << 23 | significand(random)));
  }
  EXPECT_EQ(differencesFromExpansion(values), 0);
}

TEST(IntField, RightAlignsAndOverflowsToAsterisks) {
  EXPECT_EQ(intField(3, 2), " 3");
  EXPECT_EQ(intField(12, 2), "12");
  EXPECT_EQ(intField(2024, 4), "2024");
  EXPECT_EQ(intField(-5, 3), " -5");
  EXPECT_EQ(intField(123, 2), "**");
  EXPECT_EQ(intField(-1, 1), "*");
}

TEST(TextField, KeepsTrailingBlanksAndCutsToWidth) {
  EXPECT_EQ(textField("results", 20), "results             ");
  EXPECT_EQ(textField(std::string(25, 'x'), 20), std::string(20, 'x'));
}

}  // namespace
}  // namespace veltramond
