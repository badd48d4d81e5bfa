// One set of limits both ways: every width or gap a synthesis returns is
// taken by an analysis, which gives back the impedance it was found for;
// a search whose answer lies below the narrowest made fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/batch_run_fixture.h"

namespace veltramond::batch {
namespace {

using testing::cellNamed;
using testing::cellValue;
using testing::outputCells;
using testing::Rows;
using testing::runBatchOn;

// Within the synthesis's tolerance of 0.01 %.
void expectMatch(const std::string& found, double target) {
  EXPECT_NEAR(static_cast<double>(cellValue(found)), target, target * 1e-4) << found;
}

TEST(BatchLimits, ANarrowWidthSynthesisedIsAnalysedBackToItsImpedance) {
  // 120 ohms on 0.0062 inch of FR-4: a width between 0.0005 and 0.0009 inch
  const Rows found = outputCells(runBatchOn("er,h1,f,z\n4.4,0.0062,1,120\n").out);
  ASSERT_EQ(found.size(), 2u);
  ASSERT_EQ(cellNamed(found, 1, "status"), "ok");
  const std::string w = cellNamed(found, 1, "w_in");
  EXPECT_GE(cellValue(w), 0.0005f);
  EXPECT_LT(cellValue(w), 0.0009f);
  const Rows analysed = outputCells(runBatchOn("er,h1,f,w\n4.4,0.0062,1," + w + "\n").out);
  ASSERT_EQ(analysed.size(), 2u);
  EXPECT_EQ(cellNamed(analysed, 1, "status"), "ok");
  expectMatch(cellNamed(analysed, 1, "zof_ohm"), 120.0);
}

TEST(BatchLimits, ASynthesisedGapIsAnalysedBackToItsImpedance) {
  const Rows found =
      outputCells(runBatchOn("er,h1,t,f,w,zdiff\n4.4,0.0062,0.0014,5,0.008,100\n").out);
  ASSERT_EQ(found.size(), 2u);
  ASSERT_EQ(cellNamed(found, 1, "status"), "ok");
  const std::string s = cellNamed(found, 1, "s_in");
  const Rows analysed =
      outputCells(runBatchOn("er,h1,t,f,w,s\n4.4,0.0062,0.0014,5,0.008," + s + "\n").out);
  EXPECT_EQ(cellNamed(analysed, 1, "status"), "ok");
  expectMatch(cellNamed(analysed, 1, "zf_diff_ohm"), 100.0);
}

// Targets just beyond those of the narrowest gap and width made: their
// searches find a gap or width below it, which an analysis would refuse.
TEST(BatchLimits, APairSearchEndingBelowTheNarrowestMadeFails) {
  const std::string stackup = "4.4,0.01,0,5,";
  const Rows edge = outputCells(
      runBatchOn("er,h1,t,f,w,s\n" + stackup + "0.01,0.0005\n" + stackup + "0.0005,0.01\n").out);
  ASSERT_EQ(edge.size(), 3u);
  ASSERT_EQ(cellNamed(edge, 1, "status"), "ok");
  ASSERT_EQ(cellNamed(edge, 2, "status"), "ok");
  // the odd-mode impedance rises as the gap opens and as the strips narrow
  const float atNarrowestGap = cellValue(cellNamed(edge, 1, "zf_diff_ohm"));
  const float atNarrowestWidth = cellValue(cellNamed(edge, 2, "zf_diff_ohm"));
  const auto run = runBatchOn("er,h1,t,f,w,s,zdiff\n" + stackup + "0.01,," +
                              std::to_string(0.97f * atNarrowestGap) + "\n" + stackup + ",0.01," +
                              std::to_string(1.03f * atNarrowestWidth) + "\n");
  EXPECT_EQ(run.status, 1);
  const Rows rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u);
  const std::string gap = cellNamed(rows, 1, "status");
  EXPECT_NE(gap.find(" needs a gap of 0.000"), std::string::npos) << gap;
  EXPECT_NE(gap.find(": below 0.0005 inch (the narrowest made)"), std::string::npos) << gap;
  EXPECT_EQ(cellNamed(rows, 1, "s_in"), "");
  const std::string width = cellNamed(rows, 2, "status");
  EXPECT_NE(width.find(" needs a strip width of 0.000"), std::string::npos) << width;
  EXPECT_NE(width.find(": below 0.0005 inch (the narrowest made)"), std::string::npos) << width;
}

TEST(BatchLimits, ACouplerTargetNoGeometryReachesIsOutOfReach) {
  const auto run = runBatchOn("er,h1,t,f,zeven,zodd\n4.4,0.01,0.0014,1,300,20\n");
  const Rows rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_NE(run.out.find("row 2: zeven 300 ohm, zodd 20 ohm: out of reach: no width and gap"),
            std::string::npos)
      << run.out;
}

}  // namespace
}  // namespace veltramond::batch
