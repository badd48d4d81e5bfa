// veltramond-batch with --solver field: rows solved by the field solver
// against exact and published values, the limits a cross-section as built
// must keep (a mask of Er 1, a top as wide as the base), the cover over a
// thick strip, what the closed forms refuse, geometry no solver takes,
// syntheses whose answers solve back to their targets, and --jobs.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "support/batch_run_fixture.h"

namespace veltramond::batch {
namespace {

using namespace testing;

// The run of `csv` (lengths in mils) by the field solver.
testing::BatchRun solved(const std::string& csv, std::vector<std::string> args = {}) {
  args.insert(args.begin(), {"--solver", "field", "--units", "mil"});
  return runBatchOn(csv, args);
}

double relativeError(double value, double exact) {
  return std::abs(value - exact) / exact;
}

constexpr double kEta0 = 376.730313668;  // free-space impedance, ohm

// Hammerstad and Jensen's Z01 of a strip without thickness in air, stated
// within 0.01 % for W/H up to 1000.
double hammerstadJensenAirOhm(double u) {
  const double f = 6.0 + (2.0 * std::numbers::pi - 6.0) * std::exp(-std::pow(30.666 / u, 0.7528));
  return kEta0 / (2.0 * std::numbers::pi) * std::log(f / u + std::sqrt(1.0 + 4.0 / (u * u)));
}

// Cohn's exact impedance of one strip of an edge-coupled pair without
// thickness midway between two planes b apart, in air, for the modulus k
// of its conformal map.
double cohnOhm(double k) {
  return kEta0 / 4.0 * std::comp_ellint_1(std::sqrt(1.0 - k * k)) / std::comp_ellint_1(k);
}

TEST(BatchField, ASingleStripSolvesToHammerstadJensensAirImpedance) {
  const auto run = solved("er,h1,t,f,w\n1,10,0,1,10\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const Rows rows = outputCells(run.out);
  EXPECT_LT(relativeError(valueNamed(rows, 1, "zo_ohm"), hammerstadJensenAirOhm(1.0)), 0.001);
  // quasi-static: the values at f repeat the static ones
  EXPECT_EQ(cellNamed(rows, 1, "zof_ohm"), cellNamed(rows, 1, "zo_ohm"));
  EXPECT_EQ(cellNamed(rows, 1, "eff"), cellNamed(rows, 1, "ef"));
  EXPECT_LT(valueNamed(rows, 1, "zo_uncert_pct"), 0.05f);
  EXPECT_EQ(cellNamed(rows, 1, "solver"), "field");
  for (const char* name : {"sens_w", "sens_h1", "sens_h2", "sens_t", "sens_er"}) {
    EXPECT_EQ(cellNamed(rows, 1, name), "") << name;  // the solver leaves them empty
  }
  EXPECT_NE(cellNamed(rows, 1, "te_cutoff_ghz"), "");  // the closed forms give them
}

TEST(BatchField, APairMidwayBetweenTwoPlanesSolvesToCohnsExactModes) {
  // h2 = h1: the cover as far above the strips as the ground below
  const double b = 20.0, w = 10.0, s = 5.0;
  const auto run = solved("er,h1,h2,t,f,w,s\n1,10,10,0,1,10,5\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const Rows rows = outputCells(run.out);
  const double a = std::tanh(std::numbers::pi * w / (2.0 * b));
  const double c = std::tanh(std::numbers::pi * (w + s) / (2.0 * b));
  EXPECT_LT(relativeError(valueNamed(rows, 1, "zo_even_ohm"), cohnOhm(a * c)), 0.001);
  EXPECT_LT(relativeError(valueNamed(rows, 1, "zo_odd_ohm"), cohnOhm(a / c)), 0.001);
  EXPECT_EQ(cellNamed(rows, 1, "z_diff_ohm"), cellNamed(rows, 1, "zf_diff_ohm"));
  EXPECT_NE(cellNamed(rows, 1, "zo_even_uncert_pct"), "");
  EXPECT_NE(cellNamed(rows, 1, "zo_odd_uncert_pct"), "");
}

TEST(BatchField, AMaskOfErOneChangesNothing) {
  const auto run = solved(
      "er,h1,t,f,tand,w,s,mask_t,mask_t_strip,mask_er,mask_tand\n"
      "4.2,4,1.4,1,0.02,5,5,,,,\n"
      "4.2,4,1.4,1,0.02,5,5,0.5,1,1,0\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const Rows rows = outputCells(run.out);
  for (const char* name : {"zo_even_ohm", "zo_odd_ohm", "loss_dielectric_odd_db_per_mil"}) {
    EXPECT_LT(relativeError(valueNamed(rows, 2, name), valueNamed(rows, 1, name)), 0.001) << name;
  }
}

TEST(BatchField, AMaskLowersTheImpedanceAndAddsItsLoss) {
  const auto run = solved(
      "er,h1,t,f,tand,w,mask_t,mask_t_strip\n"
      "4.2,4,1.4,1,0,7,,\n"
      "4.2,4,1.4,1,0,7,0.5,1\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const Rows rows = outputCells(run.out);
  EXPECT_LT(valueNamed(rows, 2, "zo_ohm"), 0.99f * valueNamed(rows, 1, "zo_ohm"));
  EXPECT_EQ(valueNamed(rows, 1, "loss_dielectric_db_per_mil"), 0.0f);  // a lossless substrate
  EXPECT_GT(valueNamed(rows, 2, "loss_dielectric_db_per_mil"), 0.0f);  // the mask's default 0.02
  EXPECT_EQ(cellNamed(rows, 2, "mask_er"), "3.5");                     // the defaults, shown
  EXPECT_EQ(cellNamed(rows, 2, "mask_tand"), "0.02");
}

TEST(BatchField, ATopAsWideAsTheBaseIsTheRectangle) {
  const auto run = solved("er,h1,t,f,w,w_top\n4.2,4,1.4,1,7,\n4.2,4,1.4,1,7,7\n4.2,4,1.4,1,7,6\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const Rows rows = outputCells(run.out);
  EXPECT_EQ(cellNamed(rows, 1, "w_top_mil"), "7");
  for (const char* name : {"zo_ohm", "ef", "loss_conductor_db_per_mil"}) {
    EXPECT_EQ(cellNamed(rows, 2, name), cellNamed(rows, 1, name)) << name;
  }
  EXPECT_GT(valueNamed(rows, 3, "zo_ohm"),
            valueNamed(rows, 1, "zo_ohm"));  // less metal: less capacitance
}

TEST(BatchField, ACoverChangesAThickStripsImpedance) {
  const std::string csv = "er,h1,h2,t,f,w\n4.2,4,,1.4,1,7\n4.2,4,4,1.4,1,7\n";
  const Rows field = outputCells(solved(csv).out);
  EXPECT_LT(valueNamed(field, 2, "zo_ohm"), 0.97f * valueNamed(field, 1, "zo_ohm"));
  EXPECT_EQ(cellNamed(field, 2, "notes"), "");
  // the closed forms leave it out, and say so
  const Rows closed = outputCells(runBatchOn(csv, {"--units", "mil"}).out);
  EXPECT_EQ(cellNamed(closed, 2, "zo_ohm"), cellNamed(closed, 1, "zo_ohm"));
}

struct RefusedCase {
  const char* name;
  const char* csv;     // header and one row, mils
  bool field;          // with --solver field
  const char* status;  // after "row 2: "
};

class BatchFieldRefused : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(BatchFieldRefused, FailsTheRowWithItsStatus) {
  const RefusedCase& c = GetParam();
  const auto run = c.field ? solved(c.csv) : runBatchOn(c.csv, {"--units", "mil"});
  EXPECT_EQ(run.status, 1) << run.out;
  const Rows rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 2u) << run.out;
  EXPECT_EQ(cellNamed(rows, 1, "status"), std::string("row 2: ") + c.status);
  EXPECT_EQ(cellNamed(rows, 1, "zo_ohm"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BatchFieldRefused,
    ::testing::Values(
        RefusedCase{"AMaskByTheClosedForms", "er,h1,t,f,w,mask_t\n4.2,4,1.4,1,7,0.5\n", false,
                    "a solder mask: the closed forms have no model of it; --solver field "
                    "solves it"},
        RefusedCase{"ATrapezoidByTheClosedForms", "er,h1,t,f,w,w_top\n4.2,4,1.4,1,7,6\n", false,
                    "w_top 6 mil is below w 7 mil: the closed forms have no model of a "
                    "trapezoidal strip; --solver field solves it"},
        RefusedCase{"ACoveredPairByTheClosedForms", "er,h1,h2,t,f,w,s\n4.2,4,8,1.4,1,7,5\n", false,
                    "h2 is given: a pair is open above (no cover) in the closed forms; --solver "
                    "field solves it"},
        RefusedCase{"ANegativeMask", "er,h1,t,f,w,mask_t\n4.2,4,1.4,1,7,-0.5\n", true,
                    "mask_t -0.5 mil is negative"},
        RefusedCase{"ATopWiderThanTheBase", "er,h1,t,f,w,w_top\n4.2,4,1.4,1,7,8\n", true,
                    "w_top 8 mil is above w 7 mil"},
        RefusedCase{"ATopToBeFound", "er,h1,t,f,z,w_top\n4.2,4,1.4,1,50,6\n", true,
                    "w_top is given where the width is to be found: give w or leave w_top out"},
        RefusedCase{"AMaskLossTangentAboveOne",
                    "er,h1,t,f,w,mask_t,mask_tand\n4.2,4,1.4,1,7,0.5,1.5\n", true,
                    "mask_tand 1.5 is above 1 (no dielectric loses more)"},
        RefusedCase{"AMaskErWithoutAMask", "er,h1,t,f,w,mask_er\n4.2,4,1.4,1,7,3.5\n", true,
                    "mask_er is given without mask_t or mask_t_strip"},
        RefusedCase{"AGapOfZero", "er,h1,t,f,w,s\n4.2,4,1.4,1,7,0\n", true,
                    "s 0 mil is below 0.0005 inch (the narrowest made)"},
        RefusedCase{"ACoverOnTheMask", "er,h1,h2,t,f,w,mask_t\n4.2,4,4,4,1,7,1\n", true,
                    "the cover must stand above the strips and the mask"}),
    [](const auto& test) { return std::string(test.param.name); });

// A mask of Er 1e6 a mil thick over the strip: its two faces' bound charges,
// a million times the strip's, nearly cancel, and refinement does not
// settle their difference. The row keeps its results and notes, and fails;
// the same line under an ordinary mask is ok.
TEST(BatchField, AnEstimateFarAboveTheToleranceFailsTheRow) {
  const auto run = solved(
      "label,er,h1,t,w,f,mask_t,mask_t_strip,mask_er\n"
      "ordinary,4.4,4,1.4,7,1,0.5,1,3.5\n"
      "extreme,4.4,4,1.4,7,1,0.5,1,1e6\n");
  EXPECT_EQ(run.status, 1) << run.out;
  const Rows rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  EXPECT_EQ(cellNamed(rows, 1, "status"), "ok");
  const std::string status = cellNamed(rows, 2, "status");
  EXPECT_EQ(status.rfind("row 3: zo_uncert_pct ", 0), 0u) << status;
  EXPECT_NE(status.find(" is above 1: the field solver did not come within 20 times its 0.05 % "
                        "tolerance"),
            std::string::npos)
      << status;
  EXPECT_GT(std::stod(cellNamed(rows, 2, "zo_uncert_pct")), 1.0);
  EXPECT_NE(cellNamed(rows, 2, "zo_ohm"), "");
  EXPECT_EQ(cellNamed(rows, 2, "notes"),
            "field solver short of its 0.05 % tolerance: see the uncertainty");
}

// What a synthesis found, solved again as an analysis, meets its target
// within the field syntheses' 0.1 %.
TEST(BatchField, SynthesesSolveBackToTheirTargets) {
  const std::string stack = "4.2,4,1.4,1,0.5,1";  // er,h1,t,f,mask_t,mask_t_strip
  const auto found = solved("er,h1,t,f,mask_t,mask_t_strip,z,w,s,zdiff\n" + stack + ",50,,,\n" +
                            stack + ",,5,,90\n" + stack + ",,,5,90\n");
  ASSERT_EQ(found.status, 0) << found.out;
  const Rows rows = outputCells(found.out);
  const std::string w1 = cellNamed(rows, 1, "w_mil");
  const std::string s2 = cellNamed(rows, 2, "s_mil");
  const std::string w3 = cellNamed(rows, 3, "w_mil");
  const auto again = solved("er,h1,t,f,mask_t,mask_t_strip,w,s\n" + stack + "," + w1 + ",\n" +
                            stack + ",5," + s2 + "\n" + stack + "," + w3 + ",5\n");
  ASSERT_EQ(again.status, 0) << again.out;
  const Rows analysed = outputCells(again.out);
  EXPECT_LT(relativeError(valueNamed(analysed, 1, "zo_ohm"), 50.0), 0.001);
  EXPECT_LT(relativeError(valueNamed(analysed, 2, "z_diff_ohm"), 90.0), 0.001);
  EXPECT_LT(relativeError(valueNamed(analysed, 3, "z_diff_ohm"), 90.0), 0.001);
  // under the mask the gap is not the closed forms', which know none
  const Rows closed =
      outputCells(runBatchOn("er,h1,t,f,w,zdiff\n4.2,4,1.4,1,5,90\n", {"--units", "mil"}).out);
  EXPECT_NE(cellNamed(closed, 1, "s_mil"), s2);
}

TEST(BatchField, RowsOnManyThreadsAreTheRowsOfOne) {
  // closed-form rows, many and cheap, some failing, and a few solved ones
  std::string closed = "label,er,h1,t,f,w,z\n";
  for (int i = 0; i < 60; ++i) {
    closed += "r" + std::to_string(i) + ",4.4,62," + (i % 7 == 3 ? "99" : "1.4") + ",1," +
              (i % 2 ? std::to_string(10 + i) + "," : "," + std::to_string(30 + i)) + "\n";
  }
  const auto one = runBatchOn(closed, {"--units", "mil", "--jobs", "1"});
  const auto three = runBatchOn(closed, {"--units", "mil", "--jobs", "3"});
  EXPECT_EQ(one.status, 1);
  EXPECT_EQ(three.status, one.status);
  EXPECT_EQ(three.out, one.out);

  const std::string field =
      "er,h1,t,f,w,s,mask_t\n4.2,4,1.4,1,5,5,0.5\n4.2,4,1.4,1,7,,0.5\n"
      "4.2,4,1.4,1,7,,-1\n4.2,4,0,1,9,,\n";
  EXPECT_EQ(solved(field, {"--jobs", "2"}).out, solved(field, {"--jobs", "1"}).out);
}

TEST(BatchField, BadSolverAndJobsOptionsEndTheRun) {
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--solver", "fem"},
                                               {"--jobs", "0"},
                                               {"--jobs=two"},
                                               {"--jobs", "-1"}}) {
    const auto run = runBatchOn("er,h1,f,w\n4.4,0.0625,1,0.1\n", args);
    EXPECT_EQ(run.status, 2) << args[0];
    EXPECT_EQ(run.out, "");
  }
}

TEST(BatchField, TheClosedFormsHeaderGainsTheFieldColumnsOnlyWhenAsked) {
  const std::string csv = "er,h1,f,w\n4.4,0.0625,1,0.1\n";
  const std::string plain = outputCells(runBatchOn(csv).out)[0].back();
  EXPECT_EQ(plain, "status");
  const Rows field = outputCells(runBatchOn(csv, {"--solver", "field"}).out);
  EXPECT_EQ(cellNamed(field, 1, "solver"), "field");
  EXPECT_EQ(cellNamed(field, 1, "status"), "ok");
  const Rows masked = outputCells(runBatchOn("er,h1,f,w,mask_t\n4.4,0.0625,1,0.1,\n").out);
  EXPECT_EQ(cellNamed(masked, 1, "solver"), "closed-form");
  EXPECT_EQ(cellNamed(masked, 1, "zo_uncert_pct"), "");
}

}  // namespace
}  // namespace veltramond::batch
