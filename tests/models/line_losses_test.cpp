#include "models/line_losses.h"

#include <gtest/gtest.h>

#include <cmath>

#include "driver/report_stand_ins.h"
#include "models/line_evaluation.h"
#include "tests/models/reference/reference_table.h"
#include "tests/support/cross_sections.h"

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

TEST(LineLossesReference, AgreesWithTheDoublePrecisionTable) {
  const auto& table = reference::lineModels();
  ASSERT_GT(table.size(), 0u);
  reference::Worst ac, ad, atot, qu, wl, ar;
  double acBias = 0.0;
  int lossyLines = 0;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const float er = table.input(i, "er");
    const float f = table.input(i, "f");
    const float h1 = table.input(i, "h1");
    const float h2 = table.input(i, "h2");
    const float t = table.input(i, "t");
    const float w = table.input(i, "w");
    const float eff = evaluateLine(coveredLine(er, h1, h2, t, w), f).dispersive.effectiveEr;
    const CrossSection line = lossyLine(er, h1, h2, t, w, table.input(i, "tlos"),
                                        table.input(i, "res"), table.input(i, "sr"));
    const LineLosses los = lineLosses(line, f, eff);
    const auto ref = [&](const char* column) { return table.value(i, column); };
    const double unit = kConductorUnits * ref("ac_unit");
    ac.add(los.conductorDbPerInch, ref("ac"), 1e-5 * ref("ac") + unit, i);
    if (ref("ac") != 0.0) {
      acBias += (static_cast<double>(los.conductorDbPerInch) - ref("ac")) / ref("ac_unit");
      ++lossyLines;
    }
    ad.add(los.dielectricDbPerInch, ref("ad"), 1e-5 * ref("ad"), i);
    ar.add(los.radiationDbPerInch, ref("ar"), 1e-5 * ref("ar"), i);
    atot.add(los.totalDbPerInch, ref("atot"), 1e-5 * ref("atot") + unit, i);
    const double quShare = ref("atot") > 0.0 ? unit / ref("atot") : 0.0;
    // the table holds the reports' stand-ins where the model has no value
    qu.add(shownUnloadedQ(los, line), ref("qu"), (1e-5 + quShare) * ref("qu"), i);
    wl.add(shownWavelengthInch(los), ref("wl"), 1e-5 * ref("wl"), i);
  }
  EXPECT_LE(ac.ratio(), 1.0) << "ac " << ac.where();
  ASSERT_GT(lossyLines, 0);
  EXPECT_LE(std::fabs(acBias / lossyLines), kConductorBiasUnits);
  EXPECT_LE(ad.ratio(), 1.0) << "ad " << ad.where();
  EXPECT_LE(ar.ratio(), 1.0) << "ar " << ar.where();
  EXPECT_LE(atot.ratio(), 1.0) << "atot " << atot.where();
  EXPECT_LE(qu.ratio(), 1.0) << "qu " << qu.where();
  EXPECT_LE(wl.ratio(), 1.0) << "wl " << wl.where();
}

// A line on a 9.8 substrate, with its dispersive effective dielectric
// constant evaluated first.
class LineLossesGuard : public ::testing::Test {
 protected:
  static constexpr float kH1 = 0.025f;
  static constexpr float kH2 = 0.25f;
  static constexpr float kT = 0.0007f;
  static constexpr float kW = 0.025f;

  LineLosses run(float er, float f, float conductivity, float lossTangent) {
    eff_ = evaluateLine(coveredLine(er, kH1, kH2, kT, kW), f).dispersive.effectiveEr;
    return lineLosses(lossyLine(er, kH1, kH2, kT, kW, lossTangent, conductivity, 5.08e-7f), f,
                      eff_);
  }

  float eff_ = 0.0f;
};

// The reports' stand-ins for the Q and the wavelength that these lines do
// not have are tested with the reports (tests/driver/report_stand_ins_test.cpp).
TEST_F(LineLossesGuard, ZeroFrequencyHasNoLossAndNoWavelength) {
  struct Case {
    float conductivitySPerM;
    float lossTangent;
  };
  for (const Case c :
       {Case{0.0f, 0.0f}, Case{5.8e7f, 0.0f}, Case{0.0f, 0.001f}, Case{5.8e7f, 0.001f}}) {
    const LineLosses los = run(9.8f, 0.0f, c.conductivitySPerM, c.lossTangent);
    EXPECT_EQ(los.conductorDbPerInch, 0.0f);
    EXPECT_EQ(los.dielectricDbPerInch, 0.0f);
    EXPECT_EQ(los.radiationDbPerInch, 0.0f);
    EXPECT_EQ(los.totalDbPerInch, 0.0f);
    EXPECT_FALSE(los.wavelengthInch);
    EXPECT_FALSE(los.unloadedQ) << "res " << c.conductivitySPerM << ", tlos " << c.lossTangent;
  }
}

// An air line of a perfect conductor has no loss at all, and no Q, with or
// without a loss tangent.
TEST_F(LineLossesGuard, LosslessAirLine) {
  LineLosses los = run(1.0f, 10.0f, 0.0f, 0.0f);
  EXPECT_EQ(los.totalDbPerInch, 0.0f);
  EXPECT_FALSE(los.unloadedQ);
  EXPECT_EQ(los.wavelengthInch, 11.811f / 10.0f);
  los = run(1.0f, 10.0f, 0.0f, 0.001f);
  EXPECT_EQ(los.totalDbPerInch, 0.0f);
  EXPECT_FALSE(los.unloadedQ);
}

// Air has neither dielectric nor radiation loss, whatever the loss tangent.
TEST_F(LineLossesGuard, AirLineLosesOnlyInTheConductor) {
  const LineLosses los = run(1.0f, 10.0f, 5.8e7f, 0.001f);
  EXPECT_EQ(los.dielectricDbPerInch, 0.0f);
  EXPECT_EQ(los.radiationDbPerInch, 0.0f);
  EXPECT_GT(los.conductorDbPerInch, 0.0f);
  EXPECT_EQ(los.totalDbPerInch, los.conductorDbPerInch);
  const float wg = *los.wavelengthInch / std::sqrt(eff_);
  EXPECT_FLOAT_EQ(*los.unloadedQ, kPi * 8.686f / (los.conductorDbPerInch * wg));
}

TEST_F(LineLossesGuard, NoConductivityMeansNoConductorLoss) {
  const LineLosses los = run(9.8f, 10.0f, 0.0f, 0.001f);
  EXPECT_EQ(los.conductorDbPerInch, 0.0f);
  EXPECT_GT(los.dielectricDbPerInch, 0.0f);
  EXPECT_GT(los.radiationDbPerInch, 0.0f);
}

// Conductor loss of a wide strip (W/H = 20) on a substrate 0.125" high.
float conductorLoss(float h2, float t, float sr) {
  const float eff =
      evaluateLine(coveredLine(4.5f, 0.125f, h2, t, 2.5f), 10.0f).dispersive.effectiveEr;
  return lineLosses(lossyLine(4.5f, 0.125f, h2, t, 2.5f, 0.0f, 5.8e7f, sr), 10.0f, eff)
      .conductorDbPerInch;
}

// A thick strip's static impedance does not see the cover, so the cover term
// is exactly 0 even where it is computed (h2/h1 up to 10).
TEST(LineLossesCover, ThickStripLosesTheSameUnderANearCover) {
  EXPECT_EQ(conductorLoss(1.25f, 0.0014f, 0.0f), conductorLoss(3.75f, 0.0014f, 0.0f));
}

// Under a cover at exactly 10 H1 the cover's term still counts: for a wide
// zero-thickness strip (W/H = 20) it is about 1 % of the conductor loss,
// which it no longer is just above 10.
TEST(LineLossesCover, CoverTermCountsUpToARatioOfExactlyTen) {
  const float at = conductorLoss(1.25f, 0.0f, 0.0f);
  const float above = conductorLoss(std::nextafter(1.25f, 2.0f), 0.0f, 0.0f);
  EXPECT_NEAR((at - above) / at, 0.01f, 0.002f);
}

// Hammerstad's roughness factor rises from 1 on a smooth surface to 2 on a
// surface much rougher than the skin depth.
TEST(LineLossesRoughness, FactorSaturatesAtTwo) {
  EXPECT_NEAR(conductorLoss(1.25f, 0.0014f, 1e-3f) / conductorLoss(1.25f, 0.0014f, 0.0f), 2.0f,
              1e-6f);
}

// Every loss grows with frequency: the surface resistance with its square
// root, the dielectric loss with the number of wavelengths per inch and the
// radiation with the square of the electrical height.
TEST(LineLossesPhysics, LossesGrowWithFrequency) {
  LineLosses previous;
  for (float f = 1.0f; f <= 40.0f; f += 1.0f) {
    const float eff =
        evaluateLine(coveredLine(2.2f, 0.025f, 0.25f, 0.0007f, 0.075f), f).dispersive.effectiveEr;
    const LineLosses los = lineLosses(
        lossyLine(2.2f, 0.025f, 0.25f, 0.0007f, 0.075f, 0.0009f, 6.3e7f, 5.08e-7f), f, eff);
    EXPECT_GT(los.conductorDbPerInch, previous.conductorDbPerInch) << f << " GHz";
    EXPECT_GT(los.dielectricDbPerInch, previous.dielectricDbPerInch) << f << " GHz";
    EXPECT_GT(los.radiationDbPerInch, previous.radiationDbPerInch) << f << " GHz";
    previous = los;
  }
}

}  // namespace
}  // namespace veltramond
