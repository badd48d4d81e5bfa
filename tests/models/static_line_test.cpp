#include "models/static_line.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/models/reference/reference_table.h"
#include "tests/support/cross_sections.h"

namespace veltramond {
namespace {

constexpr double kEta = 376.73047;
constexpr double kPi = 3.1415927;

void expectSameBits(const StaticLine& a, const StaticLine& b) {
  EXPECT_EQ(a.effectiveEr, b.effectiveEr);
  EXPECT_EQ(a.widthOverH1, b.widthOverH1);
  EXPECT_EQ(a.effectiveWidthInch, b.effectiveWidthInch);
  EXPECT_EQ(a.impedanceOhm, b.impedanceOhm);
  EXPECT_EQ(a.airImpedanceOhm, b.airImpedanceOhm);
}

TEST(StaticLineReference, AgreesWithTheDoublePrecisionTable) {
  const auto& table = reference::lineModels();
  ASSERT_GT(table.size(), 0u);
  reference::Worst ef, u, weff, zo, zoa;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const StaticLine m =
        staticLine(coveredLine(table.input(i, "er"), table.input(i, "h1"), table.input(i, "h2"),
                               table.input(i, "t"), table.input(i, "w")));
    const auto near = [&](reference::Worst& worst, float got, const char* column) {
      const double ref = table.value(i, column);
      worst.add(got, ref, 1e-5 * std::fabs(ref), i);
    };
    near(ef, m.effectiveEr, "ef");
    near(u, m.widthOverH1, "u");
    near(weff, m.effectiveWidthInch, "weff");
    near(zo, m.impedanceOhm, "zo");
    near(zoa, m.airImpedanceOhm, "zoa");
  }
  EXPECT_LE(ef.ratio(), 1.0) << "ef " << ef.where();
  EXPECT_LE(u.ratio(), 1.0) << "u " << u.where();
  EXPECT_LE(weff.ratio(), 1.0) << "weff " << weff.where();
  EXPECT_LE(zo.ratio(), 1.0) << "zo " << zo.where();
  EXPECT_LE(zoa.ratio(), 1.0) << "zoa " << zoa.where();
}

// A zero-thickness strip of W/H = 1 on alumina (Er = 9.8) without a cover is
// the textbook line of about 49.3 ohm with an effective Er of about 6.58.
TEST(StaticLinePhysics, AluminaStripOfUnitWidth) {
  const StaticLine m = staticLine(coveredLine(9.8f, 0.025f, 5.0f, 0.0f, 0.025f));
  EXPECT_NEAR(m.impedanceOhm, 49.3f, 0.05f);
  EXPECT_NEAR(m.effectiveEr, 6.58f, 0.005f);
}

// The cover only enters the zero-thickness formulas.
TEST(StaticLinePath, ZeroThicknessFeelsTheCover) {
  const StaticLine near = staticLine(coveredLine(4.5f, 0.025f, 0.05f, 0.0f, 0.05f));
  const StaticLine far = staticLine(coveredLine(4.5f, 0.025f, 25.0f, 0.0f, 0.05f));
  EXPECT_LT(near.impedanceOhm, 0.97f * far.impedanceOhm);
  EXPECT_LT(near.effectiveEr, far.effectiveEr);
  EXPECT_EQ(near.effectiveWidthInch, 0.05f);
  EXPECT_EQ(far.effectiveWidthInch, 0.05f);
}

class StaticLineThickPath : public ::testing::TestWithParam<float> {};

TEST_P(StaticLineThickPath, AnyThicknessIgnoresTheCover) {
  const float t = GetParam();
  const StaticLine near = staticLine(coveredLine(4.5f, 0.025f, 0.025f, t, 0.05f));
  const StaticLine far = staticLine(coveredLine(4.5f, 0.025f, 25.0f, t, 0.05f));
  expectSameBits(near, far);
  EXPECT_GT(near.effectiveWidthInch, 0.05f);  // widened for the thickness
}

INSTANTIATE_TEST_SUITE_P(Thicknesses, StaticLineThickPath,
                         ::testing::Values(1e-9f, 1e-6f, 0.0014f, 0.025f));

// The lowest cover the dialog accepts (h2 = h1) leaves almost no field in the
// air above the strip counted: the filling correction tanh(0) is 0 and the
// effective Er is the mean of substrate and air.
TEST(StaticLineCover, CoverOnTheSubstrateGivesTheMeanDielectricConstant) {
  const StaticLine m = staticLine(coveredLine(9.8f, 0.025f, 0.025f, 0.0f, 0.025f));
  EXPECT_NEAR(m.effectiveEr, 5.4f, 1e-5f);
}

// At h2/h1 = 100 the cover correction still applies (for a wide strip it
// lowers the air-line impedance by 270 (1 - tanh(ap)) 1.0109, about 3.5e-5
// ohm); just above 100 the line is an open one.
TEST(StaticLineCover, CorrectionUpToARatioOfExactlyOneHundred) {
  const float h1 = 0.125f;
  const float w = 20.0f * h1;
  const StaticLine at = staticLine(coveredLine(2.2f, h1, 12.5f, 0.0f, w));
  const StaticLine above = staticLine(coveredLine(2.2f, h1, std::nextafter(12.5f, 13.0f), 0.0f, w));
  const StaticLine open = staticLine(coveredLine(2.2f, h1, 1.0e4f, 0.0f, w));
  expectSameBits(above, open);
  const double ap = 1.192 + 0.706 * std::sqrt(101.0) - 1.389 / 101.0;
  const double dzo = 270.0 * (1.0 - std::tanh(ap)) * 1.0109;
  EXPECT_NEAR(open.airImpedanceOhm - at.airImpedanceOhm, dzo,
              0.15 * dzo);  // 1 - tanh is a few float steps below 1
}

struct CoverCase {
  float widthOverH1;
  bool clamped;
};

class StaticLineCoverCorrection : public ::testing::TestWithParam<CoverCase> {};

// The cover lowers the air-line impedance by p q; q = 1.0109 - atanh(aq)
// with aq clamped at 0 once the strip is wider than about 6.62 h1.
TEST_P(StaticLineCoverCorrection, LowersTheAirLineImpedanceByPQ) {
  const auto c = GetParam();
  const float h1 = 0.125f;
  const float h2 = 0.375f;  // r = 3
  const float w = c.widthOverH1 * h1;
  const StaticLine covered = staticLine(coveredLine(3.0f, h1, h2, 0.0f, w));
  const StaticLine open = staticLine(coveredLine(3.0f, h1, 1.0e4f, 0.0f, w));
  const double r = 3.0;
  const double u = covered.widthOverH1;
  const double ap = 1.192 + 0.706 * std::sqrt(1.0 + r) - 1.389 / (1.0 + r);
  const double p = 270.0 * (1.0 - std::tanh(ap));
  const double aq = (0.012 * u + 0.177 * u * u - 0.027 * u * u * u) / ((1.0 + r) * (1.0 + r));
  EXPECT_EQ(aq < 0.0, c.clamped);
  const double q = 1.0109 - std::atanh(std::max(aq, 0.0));
  EXPECT_NEAR(open.airImpedanceOhm - covered.airImpedanceOhm, p * q, 1e-5 * p * q);
}

INSTANTIATE_TEST_SUITE_P(Widths, StaticLineCoverCorrection,
                         ::testing::Values(CoverCase{4.0f, false}, CoverCase{6.6f, false},
                                           CoverCase{6.65f, true}, CoverCase{7.5f, true},
                                           CoverCase{20.0f, true}));

struct AirCase {
  float h2;
  float t;
  float w;
};

class StaticLineAir : public ::testing::TestWithParam<AirCase> {};

// With air in place of the substrate the line is its own air line.
TEST_P(StaticLineAir, EffectiveConstantIsOneAndImpedanceTheAirLine) {
  const auto c = GetParam();
  const StaticLine m = staticLine(coveredLine(1.0f, 0.025f, c.h2, c.t, c.w));
  EXPECT_EQ(m.effectiveEr, 1.0f);
  EXPECT_EQ(m.impedanceOhm, m.airImpedanceOhm);
}

INSTANTIATE_TEST_SUITE_P(BothPaths, StaticLineAir,
                         ::testing::Values(AirCase{0.05f, 0.0f, 0.01f}, AirCase{25.0f, 0.0f, 0.2f},
                                           AirCase{0.05f, 0.0014f, 0.01f},
                                           AirCase{25.0f, 0.0014f, 0.2f}));

struct OpenAirCase {
  float widthOverH1;
  double widthFunction;  // F(u)
};

class StaticLineOpenAir : public ::testing::TestWithParam<OpenAirCase> {};

// The open zero-thickness air line is eta/(2 pi) ln(F/u + sqrt(1 + (2/u)^2)).
// For a narrow strip the exponent of F is below -44 and F is exactly 6.
TEST_P(StaticLineOpenAir, ImpedanceFollowsTheWidthFunction) {
  const auto c = GetParam();
  const StaticLine m = staticLine(coveredLine(1.0f, 0.125f, 1.0e4f, 0.0f, c.widthOverH1 * 0.125f));
  const double u = c.widthOverH1;
  const double z =
      kEta / (2.0 * kPi) * std::log(c.widthFunction / u + std::sqrt(1.0 + 4.0 / (u * u)));
  EXPECT_NEAR(m.airImpedanceOhm, z, 1e-6 * z);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, StaticLineOpenAir,
    ::testing::Values(OpenAirCase{0.05f, 6.0},  // s = -125
                      OpenAirCase{20.0f, 6.0 + (2.0 * kPi - 6.0) *
                                                   std::exp(-std::pow(30.666 / 20.0, 0.7528))}));

}  // namespace
}  // namespace veltramond
