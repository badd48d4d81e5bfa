// A cover beyond the models' reach: dropped by the stated ratio h2/h1, and
// the row then gives, in every result, what the same line open above gives,
// with a note saying why.
#include "batch/far_cover.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "support/batch_run_fixture.h"

namespace veltramond::batch {
namespace {

using testing::cellNamed;
using testing::outputCells;
using testing::Rows;
using testing::runBatchOn;

const std::string kFarCover = "cover left out: too far above to change a result";

struct ReachCase {
  const char* name;
  std::optional<float> h2Inch;  // over h1 = 0.0625 inch, exact in binary
  LineSolver solver;
  bool dropped;
};

class CoverReach : public ::testing::TestWithParam<ReachCase> {};

TEST_P(CoverReach, DropsACoverOnlyBeyondTheSolversReach) {
  const ReachCase& c = GetParam();
  CrossSection line;
  line.substrate.heightInch = 0.0625f;
  line.coverHeightInch = c.h2Inch;
  EXPECT_EQ(dropFarCover(line, c.solver), c.dropped);
  EXPECT_EQ(line.coverHeightInch, c.dropped ? std::nullopt : c.h2Inch);
}

// The reaches: 100 h1 for the closed forms (6.25 inch here), 1e5 h1 for
// the field solver (6250 inch); each at its reach and one float beyond.
INSTANTIATE_TEST_SUITE_P(
    Cases, CoverReach,
    ::testing::Values(ReachCase{"NoCover", std::nullopt, LineSolver::closedForm, false},
                      ReachCase{"NearCover", 0.125f, LineSolver::closedForm, false},
                      ReachCase{"ClosedFormsAtTheirReach", 6.25f, LineSolver::closedForm, false},
                      ReachCase{"ClosedFormsJustBeyond", 6.2500005f, LineSolver::closedForm, true},
                      ReachCase{"ClosedFormsFarBeyond", 1e30f, LineSolver::closedForm, true},
                      ReachCase{"FieldWhereTheClosedFormsStop", 6.2500005f, LineSolver::field,
                                false},
                      ReachCase{"FieldAtItsReach", 6250.0f, LineSolver::field, false},
                      ReachCase{"FieldJustBeyond", 6250.0005f, LineSolver::field, true},
                      ReachCase{"FieldFarBeyond", 3e38f, LineSolver::field, true}),
    [](const auto& test) { return std::string(test.param.name); });

struct FarCase {
  const char* name;
  std::vector<std::string> args;
  std::string header;  // with h2 as its first column
  std::string rest;    // the row's cells after h2
  const char* h2;      // beyond the reach
};

class FarCoverRow : public ::testing::TestWithParam<FarCase> {};

// The same line with the far cover and with none: every cell but h2's and
// the notes the same bytes.
TEST_P(FarCoverRow, GivesTheOpenLinesResultsWithItsNote) {
  const FarCase& c = GetParam();
  const auto run =
      runBatchOn(c.header + "\n" + c.h2 + "," + c.rest + "\n," + c.rest + "\n", c.args);
  EXPECT_EQ(run.status, 0) << run.out;
  const Rows rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  const auto& header = rows[0];
  for (std::size_t column = 0; column < header.size(); ++column) {
    if (header[column].rfind("h2_", 0) == 0 || header[column] == "notes") continue;
    EXPECT_EQ(rows[1][column], rows[2][column]) << header[column];
  }
  EXPECT_EQ(cellNamed(rows, 1, "status"), "ok");
  EXPECT_EQ(cellNamed(rows, 1, "notes"), kFarCover);
  EXPECT_EQ(cellNamed(rows, 2, "notes"), "");
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FarCoverRow,
    ::testing::Values(
        // 6.26/0.0625 = 100.16 heights: the sensitivities' raised h1 would
        // bring the cover back within the correction's reach
        FarCase{"ClosedFormsThinStrip", {}, "h2,er,h1,t,f,w", "4.4,0.0625,0,1,0.1", "6.26"},
        FarCase{"ClosedFormsSynthesis", {}, "h2,er,h1,t,f,z", "4.4,0.0625,0,1,50", "1e30"},
        // the far cover's note, not the thick strip's
        FarCase{"ClosedFormsThickStrip", {}, "h2,er,h1,t,f,w", "4.4,0.0625,0.0014,1,0.1", "1e30"},
        // 2.5e11 heights: the plates' Green's function gave nan there
        FarCase{"FieldSingleStrip",
                {"--units", "mil", "--solver", "field"},
                "h2,er,h1,t,f,w",
                "4.4,4,1.4,1,7",
                "1e12"},
        FarCase{"FieldPair",
                {"--units", "mil", "--solver", "field"},
                "h2,er,h1,t,f,w,s",
                "4.4,4,1.4,1,6.4,5",
                "1e30"},
        FarCase{"FieldJustBeyondItsReach",
                {"--units", "mil", "--solver", "field"},
                "h2,er,h1,t,f,w",
                "4.4,62.5,1.4,1,100",
                "6250001"}),
    [](const auto& test) { return std::string(test.param.name); });

// Within the reach the cover counts: 100 heights above a thin strip still
// lowers its impedance (by a few units of the float's last digit), and no
// note says otherwise.
TEST(FarCover, ACoverWithinTheClosedFormsReachCounts) {
  const auto run = runBatchOn("h2,er,h1,t,f,w\n6.25,4.4,0.0625,0,1,0.1\n,4.4,0.0625,0,1,0.1\n");
  const Rows rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u) << run.out;
  EXPECT_EQ(cellNamed(rows, 1, "notes"), "");
  EXPECT_LT(testing::valueNamed(rows, 1, "zo_ohm"), testing::valueNamed(rows, 2, "zo_ohm"));
}

}  // namespace
}  // namespace veltramond::batch
