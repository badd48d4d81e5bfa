#include "models/pair_losses.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/line_evaluation.h"
#include "models/line_losses.h"
#include "models/pair_analysis.h"
#include "tests/models/reference/pair_reference.h"
#include "tests/support/cross_sections.h"

namespace veltramond {
namespace {

// The conductor loss is formed from differences of impedances 0.1 % apart,
// which magnify their single-precision rounding about a thousandfold. The
// table gives for each mode the change of its conductor loss that one unit
// of rounding (2^-24 of the impedance) in every difference causes; the pair
// impedances, formed through some sixty operations, are good to a few such
// units each.
constexpr double kConductorUnits = 24.0;

TEST(PairLossesReference, AgreesWithTheDoublePrecisionTable) {
  const auto& table = reference::pairModels();
  ASSERT_GT(table.size(), 0u);
  reference::Worst acE, acO, adE, adO, total;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const CrossSection pair = reference::pair(table, i);
    const float f = table.input(i, "f");
    const PairLosses l = pairLosses(pair, pairModesAt(pair, f), f);
    const auto ref = [&](const char* column) { return table.value(i, column); };
    acE.add(l.even.conductorDbPerInch, ref("ac_e"),
            1e-5 * ref("ac_e") + kConductorUnits * ref("ac_e_unit"), i);
    acO.add(l.odd.conductorDbPerInch, ref("ac_o"),
            1e-5 * ref("ac_o") + kConductorUnits * ref("ac_o_unit"), i);
    // (negative where a very thick strip's odd mode has an effective
    // dielectric constant below 1, far outside the thickness correction's use)
    adE.add(l.even.dielectricDbPerInch, ref("ad_e"), 1e-5 * std::fabs(ref("ad_e")), i);
    adO.add(l.odd.dielectricDbPerInch, ref("ad_o"), 1e-5 * std::fabs(ref("ad_o")), i);
    total.add(l.odd.totalDbPerInch, l.odd.conductorDbPerInch + l.odd.dielectricDbPerInch, 0.0, i);
    total.add(l.even.totalDbPerInch, l.even.conductorDbPerInch + l.even.dielectricDbPerInch, 0.0,
              i);
  }
  EXPECT_LE(acE.ratio(), 1.0) << "ac_e " << acE.where();
  EXPECT_LE(acO.ratio(), 1.0) << "ac_o " << acO.where();
  EXPECT_LE(adE.ratio(), 1.0) << "ad_e " << adE.where();
  EXPECT_LE(adO.ratio(), 1.0) << "ad_o " << adO.where();
  EXPECT_LE(total.ratio(), 1.0) << "total " << total.where();
}

struct LineCase {
  float er;
  float u;  // W/H
  float t;  // inch, on H = 0.025 inch
};

class PairLossesWideGap : public ::testing::TestWithParam<LineCase> {};

// Strips 1000 substrate heights apart lose, in either mode, what the single
// strip loses in its conductor and its substrate (the single strip's model
// with a cover more than 10 heights up, which leaves the cover's term out).
// The finite differences of the two models round differently, by about
// 1e-4 of the loss. Strips without thickness: the odd mode of thick strips
// keeps a widening that fades only as 1/g.
TEST_P(PairLossesWideGap, BothModesLoseAsTheSingleStrip) {
  const auto c = GetParam();
  const float h = 0.025f;
  const float w = c.u * h;
  const float f = 10.0f;
  CrossSection s;
  s.substrate = {c.er, 0.002f, h};
  s.metal = {5.8e7f, 5.08e-7f};
  s.strips = rectangularStrips(w, c.t, 1000.0f * h);
  const PairLosses l = pairLosses(s, pairModesAt(s, f), f);

  const float eff =
      evaluateLine(coveredLine(c.er, h, 1000.0f * h, c.t, w), f).dispersive.effectiveEr;
  const LineLosses single =
      lineLosses(lossyLine(c.er, h, 1000.0f * h, c.t, w, 0.002f, 5.8e7f, 5.08e-7f), f, eff);
  const float ac = single.conductorDbPerInch;
  const float ad = single.dielectricDbPerInch;
  EXPECT_NEAR(l.even.conductorDbPerInch, ac, 1e-3f * ac);
  EXPECT_NEAR(l.odd.conductorDbPerInch, ac, 1e-3f * ac);
  EXPECT_NEAR(l.even.dielectricDbPerInch, ad, 1e-5f * ad);
  EXPECT_NEAR(l.odd.dielectricDbPerInch, ad, 1e-5f * ad);
}

INSTANTIATE_TEST_SUITE_P(Lines, PairLossesWideGap,
                         ::testing::Values(LineCase{2.2f, 3.0f, 0.0f}, LineCase{9.8f, 0.5f, 0.0f},
                                           LineCase{4.4f, 1.0f, 0.0f}));

class PairLossesCases : public ::testing::Test {
 protected:
  PairLossesCases() {
    pair_.substrate = {4.4f, 0.02f, 0.01f};
    pair_.metal = {5.8e7f, 5.08e-7f};
    pair_.strips = rectangularStrips(0.01f, 0.0007f, 0.005f);
  }

  PairLosses at(float f) const { return pairLosses(pair_, pairModesAt(pair_, f), f); }

  CrossSection pair_;
};

TEST_F(PairLossesCases, NoFrequencyNoLoss) {
  const PairLosses l = at(0.0f);
  for (const ModeLosses& m : {l.even, l.odd}) {
    EXPECT_EQ(m.conductorDbPerInch, 0.0f);
    EXPECT_EQ(m.dielectricDbPerInch, 0.0f);
    EXPECT_EQ(m.totalDbPerInch, 0.0f);
  }
}

TEST_F(PairLossesCases, NoConductivityNoConductorLoss) {
  pair_.metal.conductivitySPerM = 0.0f;
  const PairLosses l = at(5.0f);
  EXPECT_EQ(l.even.conductorDbPerInch, 0.0f);
  EXPECT_EQ(l.odd.conductorDbPerInch, 0.0f);
  EXPECT_GT(l.even.dielectricDbPerInch, 0.0f);
  EXPECT_EQ(l.odd.totalDbPerInch, l.odd.dielectricDbPerInch);
}

TEST_F(PairLossesCases, AirHasNoDielectricLoss) {
  pair_.substrate.er = 1.0f;
  const PairLosses l = at(5.0f);
  EXPECT_EQ(l.even.dielectricDbPerInch, 0.0f);
  EXPECT_EQ(l.odd.dielectricDbPerInch, 0.0f);
  EXPECT_GT(l.odd.conductorDbPerInch, 0.0f);
}

// The odd mode's current crowds onto the facing edges and its field lies
// more in the air of the gap: it loses more in the metal and less in the
// substrate than the even mode. Both losses grow with frequency.
TEST_F(PairLossesCases, OddModeLosesMoreInTheMetalAndLessInTheSubstrate) {
  const PairLosses low = at(2.0f);
  const PairLosses l = at(5.0f);
  EXPECT_GT(l.odd.conductorDbPerInch, l.even.conductorDbPerInch);
  EXPECT_LT(l.odd.dielectricDbPerInch, l.even.dielectricDbPerInch);
  EXPECT_GT(l.even.conductorDbPerInch, low.even.conductorDbPerInch);
  EXPECT_GT(l.odd.dielectricDbPerInch, low.odd.dielectricDbPerInch);
}

}  // namespace
}  // namespace veltramond
