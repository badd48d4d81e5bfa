#include "batch/batch_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <ios>
#include <sstream>
#include <streambuf>
#include <string>
#include <system_error>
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
    "sens_h1,sens_t,sens_er,notes,status";
constexpr std::size_t kColumns = 30;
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
  EXPECT_EQ(rows[2].back(),
            "row 5: h1 0.0005 inch is not above 0.001 inch; t 0.0014 inch (the default) is above "
            "h1 0.0005 inch");
  EXPECT_EQ(rows[3].back().rfind("row 6: z 200 ohm needs an unrealizable strip width", 0), 0u)
      << rows[3].back();
  EXPECT_EQ(rows[4].back(), "\"row 7: h1 \"\"x\"\" is not a number\"");
  EXPECT_EQ(rows[5].back(), "ok");
  for (std::size_t r = 2; r <= 4; ++r) {
    EXPECT_EQ(rows[r][0], "9.8");  // the inputs are echoed
    EXPECT_EQ(rows[r][9], "");     // no width
    for (std::size_t i = kFirstResult; i + 1 < kColumns; ++i)
      EXPECT_EQ(rows[r][i], "") << r << " " << i;
  }
  EXPECT_EQ(rows[3][8], "200");
  for (std::size_t i = kFirstResult; i + 2 < kColumns; ++i) EXPECT_NE(rows[5][i], "");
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
            "row 2: zof_ohm is not a finite number: the line lies outside the models' range");
  EXPECT_EQ(rows[1][13], "nan");
  EXPECT_NE(rows[1][11], "");  // the static impedance is there
  EXPECT_EQ(rows[2].back(), "ok");
}

TEST(BatchRun, WithMilOrMmTheLengthsAndLossesOfTheOutputAreInThatUnit) {
  const auto inch = outputCells(runBatchOn("er,h1,w,f\n9.8,0.025,0.02,10\n").out);
  const auto mil = outputCells(runBatchOn("er,h1,w,f\n9.8,25,20,10\n", {"--units", "mil"}).out);
  const auto mm = outputCells(runBatchOn("er,h1,w,f\n9.8,0.635,0.508,10\n", {"--units=mm"}).out);
  ASSERT_EQ(mil.size(), 2u);
  ASSERT_EQ(mm.size(), 2u);
  EXPECT_EQ(mil[1].back(), "ok");
  EXPECT_EQ(mm[1].back(), "ok");
  // every name that holds a length says its unit
  for (std::size_t i = 0; i < kColumns; ++i) {
    std::string name = inch[0][i];
    for (const auto& [from, to] : {std::pair{"_in", "_mil"}}) {
      if (name.size() > 3 && name.substr(name.size() - 3) == from) {
        name = name.substr(0, name.size() - 3) + to;
      }
    }
    EXPECT_EQ(mil[0][i], name);
  }
  for (const char* name : {"h1_mm", "h2_mm", "t_mm", "w_mm", "wavelength_mm",
                           "loss_conductor_db_per_mm", "loss_total_db_per_mm"}) {
    EXPECT_NE(std::find(mm[0].begin(), mm[0].end(), name), mm[0].end()) << name;
  }
  // the lengths typed are shown as typed; the default thickness in the unit
  EXPECT_EQ(mm[1][1], "0.635");
  EXPECT_EQ(mm[1][9], "0.508");
  // as a person converts it, not the single-precision product 0.035559997
  EXPECT_EQ(mil[1][3], "1.4");
  EXPECT_EQ(mm[1][3], "0.03556");
  // the same line: impedances alike, lengths and losses scaled by the unit
  const auto value = [](const std::string& cell) { return static_cast<double>(cellValue(cell)); };
  const auto near = [&](const std::string& cell, double expected, double relative) {
    EXPECT_NEAR(value(cell), expected, std::fabs(expected) * relative) << cell;
  };
  // 25 and 20 mil are 0.025 and 0.02 inch to the bit: the same line, its
  // losses per mil a thousandth of those per inch
  EXPECT_EQ(mil[1][11], inch[1][11]);
  for (std::size_t i = 15; i <= 18; ++i) {
    EXPECT_EQ(cellValue(mil[1][i]), cellValue(inch[1][i]) / 1000.0f) << inch[0][i];
  }
  EXPECT_EQ(cellValue(mil[1][20]), cellValue(inch[1][20]) * 1000.0f);
  // in mm the line differs from the inch one by the roundings of the
  // conversion, which the loss model's differences of impedances magnify
  for (std::size_t i : {11u, 13u}) near(mm[1][i], value(inch[1][i]), 1e-5);
  for (std::size_t i = 15; i <= 18; ++i) near(mm[1][i], value(inch[1][i]) / 25.4, 1e-2);
  near(mm[1][20], value(inch[1][20]) * 25.4, 1e-6);
}

TEST(BatchRun, ASynthesisedWidthIsGivenInTheRunsUnit) {
  const auto inch = outputCells(runBatchOn("er,h1,z,f\n9.8,0.025,50,10\n").out);
  const auto mm = outputCells(runBatchOn("er,h1,z,f\n9.8,0.635,50,10\n", {"--units", "mm"}).out);
  ASSERT_EQ(mm.size(), 2u);
  EXPECT_EQ(mm[1].back(), "ok");
  const double inches = static_cast<double>(cellValue(inch[1][9]));
  EXPECT_NEAR(static_cast<double>(cellValue(mm[1][9])), inches * 25.4, inches * 25.4e-4);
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
        "  roughness (micro-inch)", "dB per mil or per mm", "Exit status"}) {
    EXPECT_NE(run.out.find(text), std::string::npos) << text;
  }
  // every output column, by the name the header gives it
  const std::string header = kOutputHeader;
  for (std::size_t from = 0, comma = 0; from < header.size(); from = comma + 1) {
    comma = std::min(header.find(',', from), header.size());
    const std::string name = header.substr(from, comma - from);
    const bool named = run.out.find("\n  " + name + " ") != std::string::npos ||
                       run.out.find("\n  " + name + "\n") != std::string::npos;
    EXPECT_TRUE(named) << name;
  }
  EXPECT_EQ(run.out.find('\r'), std::string::npos);  // LF line ends
}

TEST(BatchRun, HelpWinsOverEveryOtherArgument) {
  const auto help = runBatchOn("", {"--help"});
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--bogus", "--help"},
                                               {"-h", "--units"},
                                               {"--units", "cm", "-h"},
                                               {"a.csv", "b.csv", "--help"},
                                               {"--version", "--help"}}) {
    const auto run = runBatchOn("", args);
    EXPECT_EQ(run.status, 0) << args[0];
    EXPECT_EQ(run.out, help.out);
    EXPECT_EQ(run.err, "");
  }
}

TEST(BatchRun, VersionIsOneLineEndedByLf) {
  const auto run = runBatchOn("", {"--version"});
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.out, "veltramond-batch (Veltramond) 1.3\n");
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
  EXPECT_EQ(run.err.back(), '\n');
  EXPECT_EQ(run.err.find('\r'), std::string::npos);  // LF line ends
  EXPECT_EQ(run.err.find('\x1b'), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(
    Problems, BatchRunEndsAt,
    ::testing::Values(
        UnusableCase{"HeaderNotCsv",
                     "\n\ner,\"h1,w,f\n9.8,0.025,0.02,10\n",
                     {},
                     "standard input is not CSV: line 3: a quoted cell is not closed on its line"},
        UnusableCase{"BinaryData", std::string("er,h1\0,w", 8), {}, "not CSV"},
        UnusableCase{"UnknownColumn", "er,h1,width,f\n", {}, "unknown column \"width\""},
        UnusableCase{
            "ControlCharacterInAColumnName", "er,h1,\x1b[2Jw,f\n", {}, "unknown column \"?[2Jw\""},
        UnusableCase{"RepeatedColumn", "er,h1,w,f,H1\n", {}, "column \"h1\" appears twice"},
        UnusableCase{"UnnamedColumn", "er,,w,f\n", {}, "column 2 of the header has no name"},
        UnusableCase{
            "NeitherWidthNorImpedance", "er,h1,f\n9.8,0.025,10\n", {}, "neither a w column"},
        // a gap alone says what the pair is, not what to compute
        UnusableCase{"AGapWithoutATarget",
                     "er,h1,f,s\n4.4,0.0062,5,0.006\n",
                     {},
                     "nor a pair's zdiff, zeven or zodd column"},
        UnusableCase{"Empty", "", {}, "standard input is empty"},
        UnusableCase{"UnknownUnit", "er,h1,w,f\n", {"--units", "cm"}, "unknown unit \"cm\""},
        UnusableCase{"UnitMissing", "er,h1,w,f\n", {"--units"}, "--units needs a unit"},
        UnusableCase{"UnknownOption", "er,h1,w,f\n", {"-v"}, "unknown option \"-v\""},
        UnusableCase{"ControlCharacterInAnOption", "", {"--\x1b[2J"}, "unknown option \"--?[2J\""},
        UnusableCase{"ControlCharacterInAUnit", "", {"--units=\x1b"}, "unknown unit \"?\""},
        UnusableCase{"TwoFiles", "", {"a.csv", "b.csv"}, "more than one input file"},
        UnusableCase{"MissingFile",
                     "",
                     {"/nonexistent/lines.csv"},
                     "cannot open /nonexistent/lines.csv: No such file or directory\n"},
        UnusableCase{"ControlCharacterInAFileName",
                     "",
                     {"/nonexistent/\x1b[2Jlines.csv"},
                     "cannot open /nonexistent/?[2Jlines.csv: No such file or directory\n"},
        UnusableCase{"Directory", "", {"/"}, "cannot read /: Is a directory\n"}),
    [](const auto& test) { return std::string(test.param.name); });

// --- Bad input and failures of the streams ---------------------------------

TEST(BatchRun, AFileOrInputThatCannotBeReadGivesOneMessageNamingItAndTheCause) {
  testing::TempDir dir;
  const std::string name = dir.path().string();
  const auto directory = runBatchOn("", {name});
  EXPECT_EQ(directory.status, 2);
  EXPECT_EQ(directory.out, "");
  EXPECT_EQ(directory.err, "veltramond-batch: cannot read " + name + ": Is a directory\n");
  const auto missing = runBatchOn("", {name + "/lines.csv"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err,
            "veltramond-batch: cannot open " + name + "/lines.csv: No such file or directory\n");
}

TEST(BatchRun, AFileThatEndsWithoutALineEndHasItsLastRowComputed) {
  testing::TempDir dir;
  dir.write("lines.csv", "er,h1,w,f\r\n9.8,0.025,0.02,10\r\n2.2,0.01,0.03,5");
  const auto run = runBatchOn("", {(dir.path() / "lines.csv").string()});
  EXPECT_EQ(run.status, 0) << run.err;
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[2][0], "2.2");
  EXPECT_EQ(rows[2].back(), "ok");
}

TEST(BatchRun, OutputToAFullDeviceGivesAMessageAndStatus2) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  for (const std::vector<std::string>& args : {std::vector<std::string>{}, {"--help"}}) {
    std::ofstream full("/dev/full", std::ios::binary);
    std::istringstream in("er,h1,w,f\n9.8,0.025,0.02,10\n");
    std::ostringstream err;
    EXPECT_EQ(runBatch(args, in, full, err), 2);
    const std::string what = args.empty() ? "the results" : "the help";
    EXPECT_EQ(err.str(), "veltramond-batch: cannot write " + what + ": No space left on device\n");
  }
}

// A stream that gives `text` and then fails as a disk does: a read error
// midway through the input.
class FailingAfter : public std::streambuf {
 public:
  explicit FailingAfter(std::string text) : text_(std::move(text)) {
    setg(text_.data(), text_.data(), text_.data() + text_.size());
  }

 protected:
  int_type underflow() override {
    throw std::ios_base::failure("read error", std::error_code(EIO, std::system_category()));
  }

 private:
  std::string text_;
};

TEST(BatchRun, AReadErrorMidwayWritesTheRowsBeforeItThenAMessageAndStatus2) {
  std::string text = "er,h1,w,f\n";
  while (text.size() < 100000) text += "9.8,0.025,0.02,10\n";
  FailingAfter failing(text);
  std::istream in(&failing);
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runBatch({}, in, out, err), 2);
  EXPECT_EQ(err.str(), "veltramond-batch: cannot read standard input: Input/output error\n");
  // the whole first piece of the input was computed and written
  const auto rows = outputCells(out.str());
  ASSERT_GT(rows.size(), 65536u / 18u - 1u);
  EXPECT_EQ(rows[0].size(), kColumns);
  for (std::size_t r = 1; r < rows.size(); ++r) ASSERT_EQ(rows[r].back(), "ok") << r;
}

TEST(BatchRun, ARowThatIsNotCsvFailsAloneAndTheOthersAreComputed) {
  const std::string input =
      "er,h1,w,f\n"
      "9.8,0.025,0.02,10\n"
      "9.8,\"0.025,0.02,10\n"                   // a quote not closed on its line
      "9.8,0.0\"25,0.02,10\n"                   // a stray quote
      + std::string("9.8,0.025,\0,10\n", 15) +  // a NUL byte
      "9.8,0.025,0.02,10\n";
  const auto run = runBatchOn(input);
  EXPECT_EQ(run.status, 1);
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 6u);
  EXPECT_EQ(rows[1].back(), "ok");
  EXPECT_EQ(rows[2].back(), "row 3: not CSV: a quoted cell is not closed on its line");
  EXPECT_EQ(rows[3].back(),
            "row 4: not CSV: a double quote inside a cell that does not begin with one");
  EXPECT_EQ(rows[4].back(), "row 5: not CSV: a NUL byte: this is not text");
  for (std::size_t r = 2; r <= 4; ++r) {
    ASSERT_EQ(rows[r].size(), kColumns);
    for (std::size_t i = 0; i + 1 < kColumns; ++i) EXPECT_EQ(rows[r][i], "") << r << " " << i;
  }
  EXPECT_EQ(rows[5].back(), "ok");
  EXPECT_EQ(rows[5], rows[1]);
}

TEST(BatchRun, ARowOfAnotherWidthIsEchoedWithTheInputsItHas) {
  const auto run = runBatchOn("er,h1,w,f\n9.8,0.025\n9.8,0.025,0.02,10,7\n");
  EXPECT_EQ(run.status, 1);
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].back(), "row 2: 2 cells where the header has 4");
  EXPECT_EQ(rows[1][0], "9.8");
  EXPECT_EQ(rows[1][1], "0.025");
  EXPECT_EQ(rows[1][9], "");
  EXPECT_EQ(rows[2].back(), "row 3: 5 cells where the header has 4");
  EXPECT_EQ(rows[2][9], "0.02");
  EXPECT_EQ(rows[2][4], "10");
}

TEST(BatchRun, AControlCharacterOfACellIsReplacedInTheStatus) {
  const auto run = runBatchOn("er,h1,w,f\n9.8,\"0.0\x1b[2J\t25\",0.02,10\n");
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].back(), "\"row 2: h1 \"\"0.0?[2J?25\"\" is not a number\"");
}

// --- Only results are written as results -------------------------------------

// The column of a header name.
std::size_t column(const char* name) {
  const auto header = outputCells(kOutputHeader + "\r\n")[0];
  return static_cast<std::size_t>(std::find(header.begin(), header.end(), name) - header.begin());
}

TEST(BatchRun, AtZeroGigahertzTheWavelengthAndQAreEmpty) {
  // lossy and lossless lines: the reports show 999.999, and 0 or 999999.9
  const auto run =
      runBatchOn("er,h1,t,w,f,tand\n9.8,0.025,0.0014,0.02,0,0.001\n9.8,0.025,0,0.02,0,0\n");
  EXPECT_EQ(run.status, 0);
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u);
  for (std::size_t r = 1; r <= 2; ++r) {
    EXPECT_EQ(rows[r].back(), "ok");
    EXPECT_EQ(rows[r][column("wavelength_in")], "");
    EXPECT_EQ(rows[r][column("q_unloaded")], "");
    EXPECT_EQ(rows[r][column("loss_total_db_per_in")], "0");
    EXPECT_NE(rows[r][column("zof_ohm")], "");
  }
}

TEST(BatchRun, ALineWithoutLossHasNoQAndAnAirLineNoTmCutoff) {
  // air substrate, bare strip: no conductor, dielectric or radiation loss
  const auto run = runBatchOn("er,h1,t,w,f\n1,0.025,0,0.02,10\n2.2,0.025,0,0.02,10\n");
  EXPECT_EQ(run.status, 0);
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1][column("loss_total_db_per_in")], "0");
  EXPECT_EQ(rows[1][column("q_unloaded")], "");
  EXPECT_EQ(rows[1][column("tm_cutoff_ghz")], "");
  // 11.811 inch GHz over 10 GHz
  EXPECT_EQ(rows[1][column("wavelength_in")], "1.1811");
  // er 2.2 radiates: a Q; and a TM mode, (c / (2 pi h1)) sqrt(2 / (er - 1)) atan(er)
  EXPECT_NE(rows[2][column("q_unloaded")], "");
  const double tm = 11.811 / (2.0 * 3.14159265 * 0.025) * std::sqrt(2.0 / 1.2) * std::atan(2.2);
  EXPECT_NEAR(static_cast<double>(cellValue(rows[2][column("tm_cutoff_ghz")])), tm, tm * 1e-5);
}

TEST(BatchRun, TheTeCutoffOfAThinSubstrateIsWrittenAsItIsNotCapped) {
  // on 0.002 inch the TE mode is far above the reports' 99.9999 GHz
  const auto run = runBatchOn("er,h1,t,w,f\n2.2,0.002,0,0.006,10\n");
  EXPECT_EQ(run.status, 0);
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 2u);
  // fc = zo sqrt(er / ef) / (2 h1 mu0), mu0 = 31.92 nH per inch, from the
  // row's own static impedance and effective dielectric constant
  const auto zo = static_cast<double>(cellValue(rows[1][column("zo_ohm")]));
  const auto ef = static_cast<double>(cellValue(rows[1][column("ef")]));
  const double te = zo * std::sqrt(2.2 / ef) / (2.0 * 0.002 * 31.92);
  ASSERT_GT(te, 400.0);
  EXPECT_NEAR(static_cast<double>(cellValue(rows[1][column("te_cutoff_ghz")])), te, te * 1e-5);
}

TEST(BatchRun, AStripOfThicknessZeroShowsNoConductivityOrRoughness) {
  const auto run = runBatchOn("er,h1,t,w,f,sigma,roughness\n9.8,0.025,0,0.02,10,43e6,40\n");
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1][column("sigma_s_per_m")], "");
  EXPECT_EQ(rows[1][column("roughness_uin")], "");
  EXPECT_EQ(rows[1][column("loss_conductor_db_per_in")], "0");
  EXPECT_EQ(rows[1].back(), "ok");
}

// --- How a synthesis ended ---------------------------------------------------

struct SynthesisEndCase {
  const char* name;
  const char* line;    // er,h1,h2,t,f,z
  const char* status;  // its beginning after "row 2: "
};

class BatchSynthesisEnds : public ::testing::TestWithParam<SynthesisEndCase> {};

TEST_P(BatchSynthesisEnds, EachWithItsOwnStatus) {
  const auto& c = GetParam();
  const auto run = runBatchOn(std::string("er,h1,h2,t,f,z\n") + c.line + "\n");
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 2u);
  const std::string expected =
      std::string(c.status).empty() ? "ok" : "row 2: " + std::string(c.status);
  EXPECT_EQ(rows[1].back().substr(0, expected.size()), expected) << rows[1].back();
  EXPECT_EQ(run.status, std::string(c.status).empty() ? 0 : 1);
  if (run.status == 1) {
    for (std::size_t i = kFirstResult - 1; i + 1 < kColumns; ++i) EXPECT_EQ(rows[1][i], "");
  }
}

// The lines are those on which the width search itself ends each way
// (tests/design/mswh_test.cpp).
INSTANTIATE_TEST_SUITE_P(
    Ends, BatchSynthesisEnds,
    ::testing::Values(
        SynthesisEndCase{"Found", "9.8,0.05,0.5,0.0014,10,50", ""},
        SynthesisEndCase{
            "Unrealizable", "9.8,0.01,0.1,0.0014,10,130",
            "z 130 ohm needs an unrealizable strip width: the closed-form width 0.000"},
        SynthesisEndCase{"NoStart", "9.8,0.05,0.5,0.0014,10,1200",
                         "z 1200 ohm: no start for the width search: the closed-form width is not "
                         "a number"},
        SynthesisEndCase{"EvaluationBound", "20,50,5000,0,1,230",
                         "z 230 ohm: no width found within the bound of 10000 line evaluations"},
        SynthesisEndCase{"WidthLeftThePositiveNumbers", "1.01,0.25,0.25,0,40,100",
                         "z 100 ohm: the width search left the positive numbers"},
        SynthesisEndCase{
            "StepExhausted", "1.022,0.05,0.5,0.0014,1,10",
            "z 10 ohm: the width search stalled: its step no longer changes the width"},
        SynthesisEndCase{"BelowWhatTheTablesPrint", "9.8,0.002,,0.002,1,62",
                         "z 62 ohm needs a strip width of 0.000"}),
    [](const auto& test) { return std::string(test.param.name); });

// --- Streaming --------------------------------------------------------------

// An input that arrives in pieces, as down a pipe: each read of the stream
// gets the next piece, and the output as it stood before each read is kept.
class PipedInput : public std::streambuf {
 public:
  PipedInput(std::vector<std::string> pieces, const std::ostringstream& out)
      : pieces_(std::move(pieces)), out_(out) {}

  // The output before the read of piece i (from 0), and before the read
  // that found the end.
  const std::vector<std::string>& outputBeforeRead() const { return seen_; }
  std::size_t bytesRead() const { return bytes_; }

 protected:
  int_type underflow() override {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    seen_.push_back(out_.str());
    if (next_ == pieces_.size()) return traits_type::eof();
    std::string& piece = pieces_[next_++];
    bytes_ += piece.size();
    setg(piece.data(), piece.data(), piece.data() + piece.size());
    return traits_type::to_int_type(*gptr());
  }

 private:
  std::vector<std::string> pieces_;
  const std::ostringstream& out_;
  std::size_t next_ = 0;
  std::vector<std::string> seen_;
  std::size_t bytes_ = 0;
};

struct PipedRun {
  int status = 0;
  std::vector<std::string> outputBeforeRead;
  std::string out;
  std::string err;
  std::size_t bytesRead = 0;
};

PipedRun runPiped(std::vector<std::string> pieces) {
  std::ostringstream out;
  std::ostringstream err;
  PipedInput piped(std::move(pieces), out);
  std::istream in(&piped);
  PipedRun run;
  run.status = runBatch({}, in, out, err);
  run.outputBeforeRead = piped.outputBeforeRead();
  run.out = out.str();
  run.err = err.str();
  run.bytesRead = piped.bytesRead();
  return run;
}

TEST(BatchRun, EachRowIsWrittenBeforeTheNextLineIsWaitedFor) {
  const auto run = runPiped({"er,h1,f,w\n", "4.4,0.0625,1,0.1\n4.4,0.06", "25,1,0.2\n"});
  ASSERT_EQ(run.status, 0) << run.out;
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u);
  ASSERT_EQ(run.outputBeforeRead.size(), 4u);  // the three pieces and the end
  EXPECT_EQ(run.outputBeforeRead[0], "");
  EXPECT_EQ(run.outputBeforeRead[1], kOutputHeader + "\r\n");
  // the first row, while the second line is still coming
  EXPECT_EQ(outputCells(run.outputBeforeRead[2]).size(), 2u);
  EXPECT_EQ(outputCells(run.outputBeforeRead[3]).size(), 3u);
}

// Output that keeps what had been written at each flush: what a reader at
// the other end of a pipe had seen by then.
class FlushRecordingOutput : public std::stringbuf {
 public:
  const std::vector<std::string>& flushed() const { return flushed_; }

 protected:
  int sync() override {
    flushed_.push_back(str());
    return 0;
  }

 private:
  std::vector<std::string> flushed_;
};

struct StreamCase {
  const char* name;
  std::vector<std::string> args;  // besides --jobs 1
  bool fromFile;                  // else standard input, there whole from the start
  std::string csv;
};

class OneJobStreams : public ::testing::TestWithParam<StreamCase> {};

// One row at a time, each row stands in the output before the next is
// computed, whether the input is a file or a pipe that holds every line
// at once.
TEST_P(OneJobStreams, EveryRowIsWrittenBeforeTheNextIsComputed) {
  const StreamCase& c = GetParam();
  testing::TempDir dir;
  std::vector<std::string> args = c.args;
  args.insert(args.end(), {"--jobs", "1"});
  std::istringstream in;
  if (c.fromFile) {
    dir.write("rows.csv", c.csv);
    args.push_back((dir.path() / "rows.csv").string());
  } else {
    in.str(c.csv);
  }
  FlushRecordingOutput recorded;
  std::ostream out(&recorded);
  std::ostringstream err;
  EXPECT_LE(runBatch(args, in, out, err), 1);  // 1: a failed row, written as any other
  EXPECT_EQ(err.str(), "");
  const std::size_t lines = outputCells(recorded.str()).size();
  const std::size_t rows =
      static_cast<std::size_t>(std::count(c.csv.begin(), c.csv.end(), '\n')) - 1;
  ASSERT_EQ(lines, rows + 1) << recorded.str();
  // a flush after each row (the header may go with the first), each one row more
  std::vector<std::size_t> seen;
  for (const std::string& text : recorded.flushed()) seen.push_back(outputCells(text).size());
  for (std::size_t written = 2; written <= lines; ++written) {
    EXPECT_NE(std::find(seen.begin(), seen.end(), written), seen.end())
        << "no flush with " << written - 1 << " rows written";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OneJobStreams,
    ::testing::Values(
        StreamCase{"FastRowsOnStandardInput",
                   {},
                   false,
                   "er,h1,f,w\n4.4,0.0625,1,0.1\n4.4,0.0625,1,0.2\n2.2,0.01,5,0.03\n"},
        StreamCase{"FastRowsFromAFile",
                   {},
                   true,
                   "er,h1,f,w\n4.4,0.0625,1,0.1\n4.4,0.0625,1,0.2\n2.2,0.01,5,0.03\n"},
        StreamCase{
            "AFailedRowAmongThem", {}, true, "er,h1,f,w\n4.4,0.0625,1,0.1\n4.4,0.0625,1,0\n"},
        // rows of tens of milliseconds each: a synthesis and analyses solved
        StreamCase{"SlowRowsSolved",
                   {"--units", "mil", "--solver", "field"},
                   true,
                   "er,h1,t,f,w,z\n4.2,4,1.4,1,7,\n4.2,4,1.4,1,,50\n4.2,4,1.4,1,5,\n"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(BatchRun, AHeaderOfEndlessNulBytesEndsTheRunAtOnce) {
  // as /dev/zero reads: 64 MiB of NUL bytes, read no further than the first piece
  const auto run = runPiped(std::vector<std::string>(1024, std::string(65536, '\0')));
  EXPECT_EQ(run.status, 2);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find("not CSV: line 1: a NUL byte"), std::string::npos) << run.err;
  EXPECT_LE(run.bytesRead, 65536u);
}

TEST(BatchRun, AnOverLongRecordIsWrittenAsFailedBeforeTheRestOfItsLineIsRead) {
  std::vector<std::string> pieces = {"er,h1,f,w\n4.4,"};
  for (int i = 0; i < 64; ++i) pieces.emplace_back(4096, '7');  // 256 KiB in one line
  pieces.emplace_back("\n4.4,0.0625,1,0.1\n");
  const auto run = runPiped(pieces);
  EXPECT_EQ(run.status, 1);
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[1].back(), "row 2: not CSV: a record longer than 16384 bytes");
  EXPECT_EQ(rows[2].back(), "ok");
  // the failed row stood in the output long before the line's end came
  EXPECT_EQ(outputCells(run.outputBeforeRead[10]).size(), 2u);
}

// --- Output any CSV reader can read -----------------------------------------

TEST(BatchRun, EveryByteOfAStatusQuotingACellIsUtf8) {
  // 100 micro-metres typed in Latin-1
  const auto run = runBatchOn("er,h1,f,w\n4.4,0.0625,1,100\xb5m\n");
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].back(), "\"row 2: w \"\"100?m\"\" is not a number\"");
  for (unsigned char c : run.out) EXPECT_LT(c, 0x80u);
}

TEST(BatchRun, NumbersInStatusesAreInShortestForm) {
  const auto run =
      runBatchOn("er,h1,t,f,z,w\n4.4,0.0625,,1,1e30,\n4.4,1e-30,0,1,,0.1\n4.4,1e-5,0,1,,0.1\n");
  const auto rows = outputCells(run.out);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[1].back().rfind("row 2: z 1e+30 ohm", 0), 0u) << rows[1].back();
  EXPECT_EQ(rows[2].back(), "row 3: h1 1e-30 inch is not above 0.001 inch");
  EXPECT_EQ(rows[3].back(), "row 4: h1 1e-05 inch is not above 0.001 inch");
}

TEST(BatchRun, ALabelColumnIsCopiedFirstAndKeepsItsRowsApart) {
  const auto run = runBatchOn(
      "er,h1,LABEL,f,w\n"
      "4.4,0.0625,\"trace 7, top\",1,0.1\n"
      " , ,, ,\n"                      // a blank record is skipped
      ",,\xce\xa9 \xc2\x85\xff,,\n");  // a label alone is a row: its inputs are missing
  EXPECT_EQ(run.status, 1);
  const std::string header = "label," + kOutputHeader + "\r\n";
  ASSERT_EQ(run.out.substr(0, header.size()), header);
  const std::string rest = run.out.substr(header.size());
  EXPECT_EQ(rest.rfind("\"trace 7, top\",4.4,0.0625,", 0), 0u) << rest;
  const std::string second = rest.substr(rest.find("\r\n") + 2);
  // UTF-8 kept, a C1 control and a byte that is not UTF-8 replaced
  EXPECT_EQ(second.rfind("\xce\xa9 ??,", 0), 0u) << second;
  EXPECT_NE(second.find("row 4: er is missing"), std::string::npos) << second;
}

TEST(BatchRun, EveryOtherUnknownColumnIsStillRefused) {
  const auto run = runBatchOn("er,h1,labels,f,w\n");
  EXPECT_EQ(run.status, 2);
  EXPECT_NE(run.err.find("unknown column \"labels\" (the columns are label, er, h1,"),
            std::string::npos)
      << run.err;
}

// --- Options ----------------------------------------------------------------

TEST(BatchRun, LineEndLfEndsEveryLineWithLfAlone) {
  const std::string input = "er,h1,f,w\n4.4,0.0625,1,0.1\n4.4,0.0625,1,x\n";
  const auto crlf = runBatchOn(input);
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--line-end", "lf"}, {"--line-end=lf"}}) {
    const auto lf = runBatchOn(input, args);
    EXPECT_EQ(lf.status, 1);
    EXPECT_EQ(lf.out.find('\r'), std::string::npos);
    std::string expected = crlf.out;
    for (auto at = expected.find("\r\n"); at != std::string::npos; at = expected.find("\r\n"))
      expected.erase(at, 1);
    EXPECT_EQ(lf.out, expected);
  }
  EXPECT_EQ(runBatchOn(input, {"--line-end", "crlf"}).out, crlf.out);
  const auto wrong = runBatchOn(input, {"--line-end", "cr"});
  EXPECT_EQ(wrong.status, 2);
  EXPECT_NE(wrong.err.find("unknown line end \"cr\" (crlf or lf)"), std::string::npos);
}

TEST(BatchRun, DoubleDashEndsTheOptions) {
  testing::TempDir dir;
  dir.write("--help", "er,h1,f,w\n4.4,62.5,1,100\n");
  const std::string name = (dir.path() / "--help").string();
  // a file that looks like an option, after --
  const auto run = runBatchOn("", {"--units", "mil", "--", name});
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out.rfind("er,h1_mil,", 0), 0u);
  // --help after -- is a file name, not a request for help
  const auto missing = runBatchOn("", {"--", "--help"});
  EXPECT_EQ(missing.status, 2);
  EXPECT_EQ(missing.err, "veltramond-batch: cannot open --help: No such file or directory\n");
  EXPECT_EQ(runBatchOn("", {"--", "a.csv", "b.csv"}).status, 2);
}

}  // namespace
}  // namespace veltramond::batch
