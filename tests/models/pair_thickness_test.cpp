#include "models/pair_thickness.h"

#include <gtest/gtest.h>

#include <cmath>

namespace veltramond {
namespace {

struct WideningCase {
  float g;
  double evenShare;  // of the single strip's widening du, within 0.001
};

class PairThicknessWidths : public ::testing::TestWithParam<WideningCase> {};

// Jansen's widening of strips of T = 0.05 on er = 4 whose single strip is
// widened by du = 0.04: the even mode gets du (1 - exp(-0.69 du/dt)/2),
// between half of du (touching strips, whose inner edges face each other)
// and all of it (far apart); the odd mode dt = T/(g er) more.
TEST_P(PairThicknessWidths, FollowJansensRule) {
  const auto c = GetParam();
  const ModeWidths m = thickStripWidths(4.0f, 1.0f, c.g, 0.05f, 0.04f);
  const double dt = 0.05 / (static_cast<double>(c.g) * 4.0);
  const double share = 1.0 - 0.5 * std::exp(-0.69 * 0.04 / dt);
  EXPECT_NEAR(share, c.evenShare, 0.001);
  EXPECT_NEAR(static_cast<double>(m.even) - 1.0, share * 0.04, 1e-6) << "g " << c.g;
  EXPECT_NEAR(static_cast<double>(m.odd) - static_cast<double>(m.even), dt, 1e-6 * (1.0 + dt))
      << "g " << c.g;
}

INSTANTIATE_TEST_SUITE_P(Gaps, PairThicknessWidths,
                         ::testing::Values(WideningCase{1e-3f, 0.501}, WideningCase{1.0f, 0.945},
                                           WideningCase{1e4f, 1.0}));

TEST(PairThicknessWidths, NoThicknessNoWidening) {
  const ModeWidths m = thickStripWidths(4.0f, 1.5f, 0.5f, 0.0f, 0.0f);
  EXPECT_EQ(m.even, 1.5f);
  EXPECT_EQ(m.odd, 1.5f);
}

}  // namespace
}  // namespace veltramond
