#include "batch/batch_run.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "support/batch_run_fixture.h"
#include "support/temp_dir.h"

namespace veltramond::batch {
namespace {

using testing::cellValue;
using testing::outputCells;
using testing::runBatchOn;

const std::string kOutputHeader =
    "er,h1_in,h2_in,t_in,f_ghz,tand,sigma_s_per_m,roughness_uin,z_ohm,w_in,w_over_h1,zo_ohm,ef,"
    "zof_ohm,eff,loss_conductor_db_per_in,loss_dielectric_db_per_in,loss_radiation_db_per_in,"
    "loss_total_db_per_in,q_unloaded,wavelength_in,te_cutoff_ghz,tm_cutoff_ghz,sens_h2,sens_w,"
    "sens_h1,sens_t,sens_er,status";
constexpr std::size_t kColumns = 29;
constexpr std::size_t kFirstResult = 10;  // w_over_h1

TEST(BatchRun, WritesTheHeaderAndOneRowPerLineWithCrLfEnds) {
  const auto run = runBatchOn("er,h1,h2,w,f\n9.8,0.025,0.25,0.025,10\n2.2,0.01,,0.03,5\n");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.out.substr(0, kOutputHeader.size() + 2), kOutputHeader + "\r\n");
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u);
  for (const auto& row : rows) EXPECT_EQ(row.size(), kColumns);
  EXPECT_EQ(rows[1].back(), "ok");
  EXPECT_EQ(rows[1][2], "0.25");    // the cover
  EXPECT_EQ(rows[2][2], "");        // no cover
  EXPECT_EQ(rows[1][3], "0.0014");  // the default thickness
  EXPECT_EQ(rows[1][8], "");        // no target impedance
  EXPECT_EQ(rows[1][9], "0.025");   // the width analysed
  EXPECT_EQ(run.out.find('\n'), run.out.find("\r\n") + 1);
  EXPECT_EQ(run.out.substr(run.out.size() - 2), "\r\n");
}

TEST(BatchRun, EveryNumberIsTheShortestTextThatReadsBackTheSameFloat) {
  const auto run = runBatchOn(
      "er,h1,h2,t,z,f,tand\n9.8,0.025,0.25,0,50,10,0.0003\n"
      "4.4,0.0625,,0.0028,75,2.4,0.02\n");
  ASSERT_EQ(run.status, 0) << run.out;
  const auto rows = outputCells(run.out);
  for (std::size_t r = 1; r < rows.size(); ++r) {
    for (std::size_t i = 0; i + 1 < rows[r].size(); ++i) {
      const std::string& cell = rows[r][i];
      if (cell.empty()) continue;
      const float value = cellValue(cell);
      // one significant digit fewer no longer gives the same float
      std::string digits;
      for (char c : cell.substr(0, cell.find_first_of("eE"))) {
        if (c >= '0' && c <= '9' && !(digits.empty() && c == '0')) digits += c;
      }
      while (!digits.empty() && digits.back() == '0') digits.pop_back();
      if (digits.size() < 2) continue;
      std::array<char, 400> shorter{};
      std::snprintf(shorter.data(), shorter.size(), "%.*g", static_cast<int>(digits.size()) - 1,
                    static_cast<double>(value));
      EXPECT_NE(std::stof(shorter.data()), value) << cell;
    }
  }
}

TEST(BatchRun, AFailedRowGetsEmptyResultsAndItsRowNumberTheOthersAreComputed) {
  const std::string input =
      "er,h1,z,f\n"
      "9.8,0.025,50,10\n"
      "\n"                  // empty lines are skipped but counted
      " , ,,\n"             // and so are rows of blank cells
      "9.8,0.0005,50,10\n"  // a substrate too thin
      "9.8,0.025,200,10\n"  // needs a strip far below 0.0009 inch
      "9.8,x,50,10\n"
      "4.4,0.0625,75,2\n";
  const auto run = runBatchOn(input);
  EXPECT_EQ(run.status, 1);
  EXPECT_EQ(run.err, "");
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1].back(), "ok");
  EXPECT_EQ(rows[2].back(), "row 5: h1 0.0005 inch is not above 0.001 inch");
  EXPECT_EQ(rows[3].back(), "row 6: z 200 ohm needs an unrealizable strip width");
  EXPECT_EQ(rows[4].back(), "\"row 7: h1 \"\"x\"\" is not a number\"");
  EXPECT_EQ(rows[5].back(), "ok");
  for (std::size_t r = 2; r <= 4; ++r) {
    EXPECT_EQ(rows[r][0], "9.8");  // the inputs are echoed
    EXPECT_EQ(rows[r][9], "");     // no width
    for (std::size_t i = kFirstResult; i + 1 < kColumns; ++i)
      EXPECT_EQ(rows[r][i], "") << r << " " << i;
  }
  EXPECT_EQ(rows[3][8], "200");
  for (std::size_t i = kFirstResult; i + 1 < kColumns; ++i) EXPECT_NE(rows[5][i], "");
}

TEST(BatchRun, ASynthesisedWidthBelowManufacturingToleranceFailsItsRow) {
  // the strip as thick as the substrate: the search ends far below the
  // closed-form start, under 0.0005 inch, where the interactive tables stop
  const auto run = runBatchOn("er,h1,t,z,f\n9.8,0.002,0.002,62,1\n9.8,0.002,0.002,50,1\n");
  EXPECT_EQ(run.status, 1);
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u);
  const std::string status = rows[1].back();
  EXPECT_EQ(status.rfind("row 2: z 62 ohm needs a strip width of 0.000", 0), 0u) << status;
  EXPECT_NE(status.find("below 0.0005 inch"), std::string::npos) << status;
  for (std::size_t i = kFirstResult - 1; i + 1 < kColumns; ++i) EXPECT_EQ(rows[1][i], "");
  EXPECT_EQ(rows[2].back(), "ok");
  EXPECT_GE(cellValue(rows[2][9]), 0.0005f);
}

TEST(BatchRun, AResultThatIsNotANumberFailsItsRowButIsShown) {
  // far outside the dispersion model's range
  const auto run = runBatchOn("er,h1,h2,w,f\n1.022,0.05,0.5,1,10\n9.8,0.025,0.25,0.025,10\n");
  EXPECT_EQ(run.status, 1);
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].back(),
            "row 2: zof is not a finite number: the line lies outside the models' range");
  EXPECT_EQ(rows[1][13], "nan");
  EXPECT_NE(rows[1][11], "");  // the static impedance is there
  EXPECT_EQ(rows[2].back(), "ok");
}

TEST(BatchRun, LengthsInMilOrMmAreEchoedInInches) {
  const auto inch = outputCells(runBatchOn("er,h1,w,f\n9.8,0.025,0.02,10\n").out);
  const auto mil = outputCells(runBatchOn("er,h1,w,f\n9.8,25,20,10\n", {"--units", "mil"}).out);
  const auto mm = outputCells(runBatchOn("er,h1,w,f\n9.8,0.635,0.508,10\n", {"--units=mm"}).out);
  ASSERT_EQ(mil.size(), 2u);
  ASSERT_EQ(mm.size(), 2u);
  EXPECT_EQ(mil[0], inch[0]);  // the same header: inches
  EXPECT_EQ(mil[1].back(), "ok");
  EXPECT_EQ(mm[1].back(), "ok");
  // within a rounding of the one division
  EXPECT_NEAR(cellValue(mil[1][1]), 0.025f, 1e-8f);
  EXPECT_NEAR(cellValue(mm[1][9]), 0.02f, 1e-8f);
  // the impedance of the same line within a rounding of the conversion
  EXPECT_NEAR(cellValue(mm[1][13]), cellValue(inch[1][13]), 1e-3f);
}

TEST(BatchRun, ReadsANamedFileOrStandardInputAlike) {
  const std::string input = "z,f,h1,er\n50,10,0.025,9.8\n";
  testing::TempDir dir;
  dir.write("lines.csv", input);
  const auto fromFile = runBatchOn("", {(dir.path() / "lines.csv").string()});
  const auto fromStdin = runBatchOn(input, {"-"});
  EXPECT_EQ(fromFile.status, 0);
  EXPECT_EQ(fromFile.out, fromStdin.out);
}

TEST(BatchRun, HelpNamesEveryColumnWithItsUnit) {
  const auto run = runBatchOn("not read", {"--help"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.err, "");
  for (const char* text :
       {"--units inch|mil|mm", "  er ", "  h1 (length)", "  h2 (length)", "  t (length)",
        "  w (length)", "  z (ohm)", "  f (GHz)", "  tand ", "  sigma (S/m)",
        "  roughness (micro-inch)", "w_in", "zof_ohm", "loss_total_db_per_in", "q_unloaded",
        "te_cutoff_ghz", "sens_er", "status", "Exit status"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
}

struct UnusableCase {
  const char* name;
  std::string input;
  std::vector<std::string> args;
  const char* message;  // expected in the error report
};

class BatchRunEndsAt : public ::testing::TestWithParam<UnusableCase> {};

TEST_P(BatchRunEndsAt, WithStatus2AndNoOutput) {
  const UnusableCase& c = GetParam();
  const auto run = runBatchOn(c.input, c.args);
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  EXPECT_EQ(run.err.substr(run.err.size() - 2), "\r\n");
}

INSTANTIATE_TEST_SUITE_P(
    Problems, BatchRunEndsAt,
    ::testing::Values(
        // the unclosed quote comes after rows that could be computed
        UnusableCase{"NotCsv",
                     "er,h1,w,f\n9.8,0.025,0.02,10\n9.8,\"0.025,0.02,10\n",
                     {},
                     "standard input is not CSV: line 3: a quoted cell is not closed"},
        UnusableCase{"BinaryData", std::string("er,h1\0,w", 8), {}, "not CSV"},
        UnusableCase{"UnknownColumn", "er,h1,width,f\n", {}, "unknown column \"width\""},
        UnusableCase{"RepeatedColumn", "er,h1,w,f,H1\n", {}, "column \"h1\" appears twice"},
        UnusableCase{"UnnamedColumn", "er,,w,f\n", {}, "column 2 of the header has no name"},
        UnusableCase{
            "NeitherWidthNorImpedance", "er,h1,f\n9.8,0.025,10\n", {}, "neither a w column"},
        UnusableCase{"Empty", "", {}, "standard input is empty"},
        UnusableCase{"UnknownUnit", "er,h1,w,f\n", {"--units", "cm"}, "unknown unit \"cm\""},
        UnusableCase{"UnitMissing", "er,h1,w,f\n", {"--units"}, "--units needs a unit"},
        UnusableCase{"UnknownOption", "er,h1,w,f\n", {"-v"}, "unknown option \"-v\""},
        UnusableCase{"TwoFiles", "", {"a.csv", "b.csv"}, "more than one input file"},
        UnusableCase{"MissingFile",
                     "",
                     {"/nonexistent/lines.csv"},
                     "cannot open /nonexistent/lines.csv: No such file or directory"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace veltramond::batch
