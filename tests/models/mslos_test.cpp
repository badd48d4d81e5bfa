#include "models/mslos.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/line_evaluation.h"
#include "models/msimp.h"
#include "tests/models/reference/reference_table.h"

namespace veltramond {
namespace {

constexpr float kPi = 3.1415927f;

// The conductor loss is built from differences of impedances 0.1 % apart,
// so the rounding of those impedances in single precision is magnified
// about a thousandfold. The table gives for each line the change of ac that
// one unit of rounding (2^-24 of each impedance's rounding scale) in every
// difference causes; each of the two impedances of a difference is good to
// about 8 such units (the static model's agreement with the table), so ac,
// and with it atot and qu, may be off by 16 units more than the 1e-5 of the
// other results.
constexpr double kConductorUnits = 16.0;

// Those rounding errors have no preferred sign, while a wrong factor or term
// moves every line the same way: on average over the table, ac lies within a
// quarter of a unit of the reference (about ten times the spread of such an
// average).
constexpr double kConductorBiasUnits = 0.25;

TEST(MslosReference, AgreesWithTheDoublePrecisionTable) {
  const auto& table = reference::lineModels();
  ASSERT_GT(table.size(), 0u);
  reference::Worst ac, ad, atot, qu, wl, ar, line;
  double acBias = 0.0;
  int lossyLines = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const float er = table.input(i, "er");
    const float f = table.input(i, "f");
    const float h1 = table.input(i, "h1");
    const float h2 = table.input(i, "h2");
    const float t = table.input(i, "t");
    const float w = table.input(i, "w");
    Results r;
    evaluateLine(r, er, f, h1, h2, t, w);
    const Msimp1 nominal = r.msimp1;
    mslos(r, er, f, h1, h2, table.input(i, "res"), table.input(i, "sr"), t, table.input(i, "tlos"),
          w);
    const Mslos1& los = r.mslos1;
    const auto ref = [&](const char* column) { return table.value(i, column); };
    const double unit = kConductorUnits * ref("ac_unit");
    ac.add(los.ac, ref("ac"), 1e-5 * ref("ac") + unit, i);
    if (ref("ac") != 0.0) {
      acBias += (static_cast<double>(los.ac) - ref("ac")) / ref("ac_unit");
      ++lossyLines;
    }
    ad.add(los.ad, ref("ad"), 1e-5 * ref("ad"), i);
    ar.add(los.ar, ref("ar"), 1e-5 * ref("ar"), i);
    atot.add(los.atot, ref("atot"), 1e-5 * ref("atot") + unit, i);
    const double quShare = ref("atot") > 0.0 ? unit / ref("atot") : 0.0;
    qu.add(los.qu, ref("qu"), (1e-5 + quShare) * ref("qu"), i);
    wl.add(los.wl, ref("wl"), 1e-5 * ref("wl"), i);
    line.add(r.msimp1.zo, nominal.zo, 0.0, i);
  }
  EXPECT_LE(ac.ratio(), 1.0) << "ac " << ac.where();
  ASSERT_GT(lossyLines, 0);
  EXPECT_LE(std::fabs(acBias / lossyLines), kConductorBiasUnits);
  EXPECT_LE(ad.ratio(), 1.0) << "ad " << ad.where();
  EXPECT_LE(ar.ratio(), 1.0) << "ar " << ar.where();
  EXPECT_LE(atot.ratio(), 1.0) << "atot " << atot.where();
  EXPECT_LE(qu.ratio(), 1.0) << "qu " << qu.where();
  EXPECT_LE(wl.ratio(), 1.0) << "wl " << wl.where();
  EXPECT_LE(line.ratio(), 1.0) << "msimp1 left off the nominal line, " << line.where();
}

// A line on a 9.8 substrate whose dispersion has been evaluated, with the
// static record then marked so that any later write shows.
class MslosGuard : public ::testing::Test {
 protected:
  static constexpr float kH1 = 0.025f;
  static constexpr float kH2 = 0.25f;
  static constexpr float kT = 0.0007f;
  static constexpr float kW = 0.025f;
  static constexpr Msimp1 kMark{-1.0f, -2.0f, -3.0f, -4.0f, -5.0f};

  Mslos1 run(float er, float f, float res, float tlos) {
    evaluateLine(r_, er, f, kH1, kH2, kT, kW);
    r_.msimp1 = kMark;
    r_.mslos1 = {7.0f, 7.0f, 7.0f, 7.0f, 7.0f, 7.0f};
    mslos(r_, er, f, kH1, kH2, res, 5.08e-7f, kT, tlos, kW);
    return r_.mslos1;
  }

  bool staticRecordUntouched() const {
    return r_.msimp1.ef == kMark.ef && r_.msimp1.u == kMark.u && r_.msimp1.weff == kMark.weff &&
           r_.msimp1.zo == kMark.zo && r_.msimp1.zoa == kMark.zoa;
  }

  Results r_;
};

TEST_F(MslosGuard, ZeroFrequencyHasNoLossAndNoWavelength) {
  struct Case {
    float res;
    float tlos;
    float qu;
  };
  for (const Case c : {Case{0.0f, 0.0f, 999999.9f}, Case{5.8e7f, 0.0f, 0.0f},
                       Case{0.0f, 0.001f, 0.0f}, Case{5.8e7f, 0.001f, 0.0f}}) {
    const Mslos1 los = run(9.8f, 0.0f, c.res, c.tlos);
    EXPECT_EQ(los.ac, 0.0f);
    EXPECT_EQ(los.ad, 0.0f);
    EXPECT_EQ(los.ar, 0.0f);
    EXPECT_EQ(los.atot, 0.0f);
    EXPECT_EQ(los.wl, 999.999f);
    EXPECT_EQ(los.qu, c.qu) << "res " << c.res << ", tlos " << c.tlos;
    EXPECT_TRUE(staticRecordUntouched());
  }
}

// An air line of a perfect conductor has no loss at all: the Q of a lossless
// line, unless a loss tangent was given.
TEST_F(MslosGuard, LosslessAirLine) {
  Mslos1 los = run(1.0f, 10.0f, 0.0f, 0.0f);
  EXPECT_EQ(los.atot, 0.0f);
  EXPECT_EQ(los.qu, 999999.9f);
  EXPECT_EQ(los.wl, 11.811f / 10.0f);
  EXPECT_TRUE(staticRecordUntouched());
  los = run(1.0f, 10.0f, 0.0f, 0.001f);
  EXPECT_EQ(los.atot, 0.0f);
  EXPECT_EQ(los.qu, 0.0f);
}

// Air has neither dielectric nor radiation loss, whatever the loss tangent.
TEST_F(MslosGuard, AirLineLosesOnlyInTheConductor) {
  const Mslos1 los = run(1.0f, 10.0f, 5.8e7f, 0.001f);
  EXPECT_EQ(los.ad, 0.0f);
  EXPECT_EQ(los.ar, 0.0f);
  EXPECT_GT(los.ac, 0.0f);
  EXPECT_EQ(los.atot, los.ac);
  const float wg = los.wl / std::sqrt(r_.mszo1.eff);
  EXPECT_FLOAT_EQ(los.qu, kPi * 8.686f / (los.ac * wg));
}

TEST_F(MslosGuard, NoConductivityMeansNoConductorLoss) {
  const Mslos1 los = run(9.8f, 10.0f, 0.0f, 0.001f);
  EXPECT_EQ(los.ac, 0.0f);
  EXPECT_GT(los.ad, 0.0f);
  EXPECT_GT(los.ar, 0.0f);
  EXPECT_TRUE(staticRecordUntouched());
}

struct EndCase {
  float h2;
  float t;
};

class MslosEnd : public ::testing::TestWithParam<EndCase> {};

// After the conductor loss the static record is back at the line itself on
// its own substrate, and the dispersive record is the caller's.
TEST_P(MslosEnd, LeavesTheNominalLine) {
  const auto c = GetParam();
  Results r;
  evaluateLine(r, 9.8f, 12.0f, 0.025f, c.h2, c.t, 0.03f);
  const Mszo1 dispersive = r.mszo1;
  Msimp1 nominal;
  msimp(nominal, 9.8f, 0.025f, c.h2, c.t, 0.03f);
  r.msimp1 = {};
  mslos(r, 9.8f, 12.0f, 0.025f, c.h2, 5.8e7f, 5.08e-7f, c.t, 0.001f, 0.03f);
  EXPECT_EQ(r.msimp1.ef, nominal.ef);
  EXPECT_EQ(r.msimp1.u, nominal.u);
  EXPECT_EQ(r.msimp1.weff, nominal.weff);
  EXPECT_EQ(r.msimp1.zo, nominal.zo);
  EXPECT_EQ(r.msimp1.zoa, nominal.zoa);
  EXPECT_EQ(r.mszo1.eff, dispersive.eff);
  EXPECT_EQ(r.mszo1.zof, dispersive.zof);
}

INSTANTIATE_TEST_SUITE_P(Lines, MslosEnd,
                         ::testing::Values(EndCase{0.05f, 0.0f}, EndCase{0.05f, 0.0014f},
                                           EndCase{5.0f, 0.0f}, EndCase{5.0f, 0.0014f}));

// Conductor loss of a wide strip (W/H = 20) on a substrate 0.125" high.
float conductorLoss(float h2, float t, float sr) {
  Results r;
  evaluateLine(r, 4.5f, 10.0f, 0.125f, h2, t, 2.5f);
  mslos(r, 4.5f, 10.0f, 0.125f, h2, 5.8e7f, sr, t, 0.0f, 2.5f);
  return r.mslos1.ac;
}

// A thick strip's static impedance does not see the cover, so the cover term
// is exactly 0 even where it is computed (h2/h1 up to 10).
TEST(MslosCover, ThickStripLosesTheSameUnderANearCover) {
  EXPECT_EQ(conductorLoss(1.25f, 0.0014f, 0.0f), conductorLoss(3.75f, 0.0014f, 0.0f));
}

// Under a cover at exactly 10 H1 the cover's term still counts: for a wide
// zero-thickness strip (W/H = 20) it is about 1 % of the conductor loss,
// which it no longer is just above 10.
TEST(MslosCover, CoverTermCountsUpToARatioOfExactlyTen) {
  const float at = conductorLoss(1.25f, 0.0f, 0.0f);
  const float above = conductorLoss(std::nextafter(1.25f, 2.0f), 0.0f, 0.0f);
  EXPECT_NEAR((at - above) / at, 0.01f, 0.002f);
}

// Hammerstad's roughness factor rises from 1 on a smooth surface to 2 on a
// surface much rougher than the skin depth.
TEST(MslosRoughness, FactorSaturatesAtTwo) {
  EXPECT_NEAR(conductorLoss(1.25f, 0.0014f, 1e-3f) / conductorLoss(1.25f, 0.0014f, 0.0f), 2.0f,
              1e-6f);
}

// Every loss grows with frequency: the surface resistance with its square
// root, the dielectric loss with the number of wavelengths per inch and the
// radiation with the square of the electrical height.
TEST(MslosPhysics, LossesGrowWithFrequency) {
  Mslos1 previous;
  for (float f = 1.0f; f <= 40.0f; f += 1.0f) {
    Results r;
    evaluateLine(r, 2.2f, f, 0.025f, 0.25f, 0.0007f, 0.075f);
    mslos(r, 2.2f, f, 0.025f, 0.25f, 6.3e7f, 5.08e-7f, 0.0007f, 0.0009f, 0.075f);
    EXPECT_GT(r.mslos1.ac, previous.ac) << f << " GHz";
    EXPECT_GT(r.mslos1.ad, previous.ad) << f << " GHz";
    EXPECT_GT(r.mslos1.ar, previous.ar) << f << " GHz";
    previous = r.mslos1;
  }
}

}  // namespace
}  // namespace veltramond
