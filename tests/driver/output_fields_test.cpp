#include "driver/output_fields.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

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
