// The step count of a sweep: (max - min) * (1 / step) + 0.0001, formed in
// higher precision, rounded once to single precision and truncated.
#include "input/step_count.h"

#include <gtest/gtest.h>

#include <limits>
#include <ostream>

namespace veltramond {
namespace {

struct StepCase {
  float max, min, step;
  int l;
};

void PrintTo(const StepCase& c, std::ostream* os) {
  *os << "max " << c.max << ", min " << c.min << ", step " << c.step;
}

class StepCount : public ::testing::TestWithParam<StepCase> {};

TEST_P(StepCount, IsTheTruncatedQuotient) {
  const StepCase& c = GetParam();
  EXPECT_EQ(stepCount(c.max, c.min, c.step), c.l);
}

// Expected counts worked with exact rational arithmetic on the float values.
INSTANTIATE_TEST_SUITE_P(
    Ranges, StepCount,
    ::testing::Values(StepCase{0.1f, 0.01f, 0.01f, 9}, StepCase{100.0f, 20.0f, 5.0f, 16},
                      StepCase{18.0f, 1.0f, 1.0f, 17}, StepCase{2.0f, 1.0f, 0.3f, 3},
                      // the float product alone is 5.9999995: the addend lifts it to 6
                      StepCase{0.7f, 0.1f, 0.1f, 6},
                      // product exactly 2299.99981...; rounded before the addend it
                      // would give 2299.9998 and 2299
                      StepCase{2.3f, 0.0f, 0.001f, 2300}, StepCase{0.5f, 0.5f, 0.01f, 0},
                      // the largest count that fits a 32-bit integer
                      StepCase{2147483520.0f, 0.0f, 1.0f, 2147483520},
                      StepCase{80.0f, 0.0f, 0.000001f, 80000000}));

// A count beyond the integer range would print rows for hours: it gives a
// single row at the minimum instead.
INSTANTIATE_TEST_SUITE_P(
    BeyondTheIntegerRange, StepCount,
    ::testing::Values(StepCase{2147483648.0f, 0.0f, 1.0f, 0}, StepCase{1e30f, 5.0f, 1.0f, 0},
                      StepCase{100.0f, 20.0f, 1e-30f, 0},
                      StepCase{std::numeric_limits<float>::max(), 0.0f, 1e-3f, 0},
                      // 0 * (1 / denormal) = 0 * infinity: not a number
                      StepCase{5.0f, 5.0f, std::numeric_limits<float>::denorm_min(), 0}));

}  // namespace
}  // namespace veltramond
