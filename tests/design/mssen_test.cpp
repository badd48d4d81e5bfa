#include "design/mssen.h"

#include <gtest/gtest.h>

#include <cmath>

#include "design/mssen_steps.h"
#include "models/line_evaluation.h"
#include "tests/models/reference/reference_table.h"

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

TEST(MssenReference, AgreesWithTheDoublePrecisionForwardDifferences) {
  const auto& table = reference::sensitivities();
  ASSERT_GT(table.size(), 0u);
  reference::Worst szoer, szoh1, szoh2, szow, szot, zof;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const float er = table.input(i, "er");
    const float f = table.input(i, "f");
    Results r;
    mssen(r, er, f, table.input(i, "h1"), table.input(i, "h2"), table.input(i, "t"),
          table.input(i, "w"));
    // a sensitivity that is exactly 0 in the reference is exactly 0 here too
    const auto near = [&](reference::Worst& worst, float got, const char* column, double allowed) {
      const double ref = table.value(i, column);
      worst.add(got, ref, ref == 0.0 ? 0.0 : allowed + 1e-5 * std::fabs(ref), i);
    };
    near(szoer, r.mssen1.szoer, "szoer", er == 1.0f && f != 0.0f ? kAllowedAtAir : kAllowed);
    near(szoh1, r.mssen1.szoh1, "szoh1", kAllowed);
    near(szoh2, r.mssen1.szoh2, "szoh2", kAllowed);
    near(szow, r.mssen1.szow, "szow", kAllowed);
    near(szot, r.mssen1.szot, "szot", kAllowed);
    zof.add(r.mszo1.zof, table.value(i, "zof"), 1e-5 * table.value(i, "zof"), i);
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
  Results& r;
  const Line& c;
  long evaluations = 0;
  void nominal(float w) { perturbed(c.er, c.f, c.h1, c.h2, c.t, w); }
  void perturbed(float er, float f, float h1, float h2, float t, float w) {
    ++evaluations;
    evaluateLine(r, er, f, h1, h2, t, w);
  }
};

class MssenLine : public ::testing::TestWithParam<Line> {
 protected:
  // Runs the analysis on a record that holds values from an earlier line,
  // and counts the evaluations of its steps.
  Results analyse(long& evaluations) const {
    const Line& c = GetParam();
    Results r;
    r.mssen1 = {9.0f, 9.0f, 9.0f, 9.0f, 9.0f};
    mssen(r, c.er, c.f, c.h1, c.h2, c.t, c.w);
    Results counted;
    CountingLine line{counted, c};
    sensitivitySteps(counted, line, c.er, c.f, c.h1, c.h2, c.t, c.w);
    evaluations = line.evaluations;
    return r;
  }
};

// A strip of zero thickness has no thickness to vary: one evaluation fewer
// and a thickness sensitivity of exactly 0. A strip of any thickness does not
// see the cover, so its cover sensitivity is exactly 0.
TEST_P(MssenLine, EvaluatesSixOrSevenTimes) {
  const Line& c = GetParam();
  long evaluations = 0;
  const Results r = analyse(evaluations);
  if (c.t == 0.0f) {
    EXPECT_EQ(evaluations, 6);
    EXPECT_EQ(r.mssen1.szot, 0.0f);
    EXPECT_NE(r.mssen1.szoh2, 0.0f);  // every line here has a near cover
  } else {
    EXPECT_EQ(evaluations, 7);
    EXPECT_NE(r.mssen1.szot, 0.0f);
    EXPECT_EQ(r.mssen1.szoh2, 0.0f);
  }
}

// The last evaluation is the nominal line, so the records beside the
// sensitivities describe it, and a second call repeats the first exactly.
TEST_P(MssenLine, EndsOnTheNominalLine) {
  const Line& c = GetParam();
  long evaluations = 0;
  const Results r = analyse(evaluations);
  Results plain;
  evaluateLine(plain, c.er, c.f, c.h1, c.h2, c.t, c.w);
  EXPECT_EQ(r.msimp1.ef, plain.msimp1.ef);
  EXPECT_EQ(r.msimp1.u, plain.msimp1.u);
  EXPECT_EQ(r.msimp1.weff, plain.msimp1.weff);
  EXPECT_EQ(r.msimp1.zo, plain.msimp1.zo);
  EXPECT_EQ(r.msimp1.zoa, plain.msimp1.zoa);
  EXPECT_EQ(r.mszo1.eff, plain.mszo1.eff);
  EXPECT_EQ(r.mszo1.zof, plain.mszo1.zof);
  const Results again = analyse(evaluations);
  EXPECT_EQ(again.mssen1.szoer, r.mssen1.szoer);
  EXPECT_EQ(again.mssen1.szoh1, r.mssen1.szoh1);
  EXPECT_EQ(again.mssen1.szoh2, r.mssen1.szoh2);
  EXPECT_EQ(again.mssen1.szow, r.mssen1.szow);
  EXPECT_EQ(again.mssen1.szot, r.mssen1.szot);
}

INSTANTIATE_TEST_SUITE_P(Lines, MssenLine,
                         ::testing::Values(Line{9.8f, 10.0f, 0.025f, 0.05f, 0.0f, 0.025f},
                                           Line{9.8f, 10.0f, 0.025f, 0.05f, 0.0014f, 0.025f},
                                           Line{2.2f, 0.0f, 0.025f, 0.1f, 0.0f, 0.075f},
                                           Line{1.0f, 18.0f, 0.025f, 0.1f, 0.0007f, 0.075f}));

}  // namespace
}  // namespace veltramond
