#include "design/sensitivities.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/sensitivity_steps.h"
#include "models/line_evaluation.h"
#include "tests/models/reference/reference_table.h"
#include "tests/support/cross_sections.h"

namespace veltramond {
namespace {

// A sensitivity is formed from two impedances 0.1 % apart: one unit of
// single-precision rounding (2^-24) in their difference moves it by
// 2^-24/0.001, about 6e-5. Each dispersive impedance carries up to about 30
// such units through the static and dispersion formulas, so a sensitivity
// agrees with the double-precision forward difference to 64 units, 3.8e-3.
const double kSensitivityUnit = std::ldexp(1.0, -24) / 0.001;
const double kAllowed = 64.0 * kSensitivityUnit;

// On an air substrate at a non-zero frequency the evaluation with er' = 1.001
// is the only dispersive one, and there r13 and r14 (about -0.02, each the
// difference of two terms near 0.95) keep only a fiftieth of the relative
// precision: szoer (about -5) is good to 0.02 there.
constexpr double kAllowedAtAir = 0.02;

TEST(SensitivitiesReference, AgreesWithTheDoublePrecisionForwardDifferences) {
  const auto& table = reference::sensitivities();
  ASSERT_GT(table.size(), 0u);
  reference::Worst szoer, szoh1, szoh2, szow, szot, zof;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const float er = table.input(i, "er");
    const float f = table.input(i, "f");
    const SensitivityAnalysis a =
        analyseSensitivities(coveredLine(er, table.input(i, "h1"), table.input(i, "h2"),
                                         table.input(i, "t"), table.input(i, "w")),
                             f);
    const Sensitivities& s = a.sensitivities;
    // a sensitivity that is exactly 0 in the reference is exactly 0 here too
    const auto near = [&](reference::Worst& worst, float got, const char* column, double allowed) {
      const double ref = table.value(i, column);
      worst.add(got, ref, ref == 0.0 ? 0.0 : allowed + 1e-5 * std::fabs(ref), i);
    };
    near(szoer, s.toEr, "szoer", er == 1.0f && f != 0.0f ? kAllowedAtAir : kAllowed);
    near(szoh1, s.toH1, "szoh1", kAllowed);
    near(szoh2, s.toH2, "szoh2", kAllowed);
    near(szow, s.toWidth, "szow", kAllowed);
    near(szot, s.toThickness, "szot", kAllowed);
    zof.add(a.nominal.dispersive.impedanceOhm, table.value(i, "zof"), 1e-5 * table.value(i, "zof"),
            i);
  }
  EXPECT_LE(szoer.ratio(), 1.0) << "szoer " << szoer.where();
  EXPECT_LE(szoh1.ratio(), 1.0) << "szoh1 " << szoh1.where();
  EXPECT_LE(szoh2.ratio(), 1.0) << "szoh2 " << szoh2.where();
  EXPECT_LE(szow.ratio(), 1.0) << "szow " << szow.where();
  EXPECT_LE(szot.ratio(), 1.0) << "szot " << szot.where();
  EXPECT_LE(zof.ratio(), 1.0) << "zof of the nominal line " << zof.where();
}

struct Line {
  float er;
  float f;
  float h1;
  float h2;
  float t;
  float w;
};

// The steps of the analysis with every line evaluated in full, counted.
struct CountingLine {
  const Line& c;
  long evaluations = 0;
  float impedance(const CrossSection& changed) {
    ++evaluations;
    return evaluateLine(changed, c.f).dispersive.impedanceOhm;
  }
};

class SensitivitiesLine : public ::testing::TestWithParam<Line> {};

// A strip of zero thickness has no thickness to vary: one evaluation fewer
// and a thickness sensitivity of exactly 0. A strip of any thickness does not
// see the cover, so its cover sensitivity is exactly 0. The analysis from
// terms formed once gives the same values, bit for bit, as the steps with
// every line evaluated in full.
TEST_P(SensitivitiesLine, EvaluatesFiveOrSixTimes) {
  const Line& c = GetParam();
  const SensitivityAnalysis a = analyseSensitivities(coveredLine(c.er, c.h1, c.h2, c.t, c.w), c.f);
  const Sensitivities& s = a.sensitivities;
  CountingLine line{c};
  const CrossSection nominal = coveredLine(c.er, c.h1, c.h2, c.t, c.w);
  const float zof = line.impedance(nominal);
  EXPECT_EQ(zof, a.nominal.dispersive.impedanceOhm);
  const Sensitivities counted = sensitivitySteps(line, zof, nominal);
  if (c.t == 0.0f) {
    EXPECT_EQ(line.evaluations, 5);
    EXPECT_EQ(s.toThickness, 0.0f);
    EXPECT_NE(s.toH2, 0.0f);  // every line here has a near cover
  } else {
    EXPECT_EQ(line.evaluations, 6);
    EXPECT_NE(s.toThickness, 0.0f);
    EXPECT_EQ(s.toH2, 0.0f);
  }
  EXPECT_EQ(counted.toEr, s.toEr);
  EXPECT_EQ(counted.toH1, s.toH1);
  EXPECT_EQ(counted.toH2, s.toH2);
  EXPECT_EQ(counted.toWidth, s.toWidth);
  EXPECT_EQ(counted.toThickness, s.toThickness);
}

INSTANTIATE_TEST_SUITE_P(Lines, SensitivitiesLine,
                         ::testing::Values(Line{9.8f, 10.0f, 0.025f, 0.05f, 0.0f, 0.025f},
                                           Line{9.8f, 10.0f, 0.025f, 0.05f, 0.0014f, 0.025f},
                                           Line{2.2f, 0.0f, 0.025f, 0.1f, 0.0f, 0.075f},
                                           Line{1.0f, 18.0f, 0.025f, 0.1f, 0.0007f, 0.075f}));

}  // namespace
}  // namespace veltramond
