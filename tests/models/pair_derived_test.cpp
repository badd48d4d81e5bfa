#include "models/pair_derived.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace veltramond {
namespace {

struct DerivedCase {
  float evenOhm;
  float oddOhm;
  float differentialOhm;
  float commonModeOhm;
  double couplingDb;
};

class PairDerivedCases : public ::testing::TestWithParam<DerivedCase> {};

TEST_P(PairDerivedCases, FromTheModeImpedances) {
  const auto c = GetParam();
  const PairDerived d = pairDerived({{c.evenOhm, 3.0f}, {c.oddOhm, 2.8f}});
  EXPECT_EQ(d.differentialOhm, c.differentialOhm);
  EXPECT_EQ(d.commonModeOhm, c.commonModeOhm);
  EXPECT_NEAR(d.couplingDb, c.couplingDb, 1e-5);
}

// A 100-ohm differential pair of weakly coupled 50-ohm-like strips; the
// 3 dB and 10 dB couplers of a 50-ohm system (Ze Zo = 50^2,
// (Ze - Zo)/(Ze + Zo) = 10^(-C/20)).
INSTANTIATE_TEST_SUITE_P(
    Pairs, PairDerivedCases,
    ::testing::Values(DerivedCase{60.0f, 50.0f, 100.0f, 30.0f, 20.0 * std::log10(10.0 / 110.0)},
                      DerivedCase{120.7107f, 20.71068f, 41.42136f, 60.35535f, -3.0103},
                      DerivedCase{69.371294f, 36.037961f, 72.075922f, 34.685647f, -10.0}));

TEST(PairDerived, UncoupledStripsHaveNoCoupling) {
  const PairDerived d = pairDerived({{50.0f, 6.5f}, {50.0f, 6.5f}});
  EXPECT_EQ(d.couplingDb, -std::numeric_limits<float>::infinity());
}

}  // namespace
}  // namespace veltramond
