/*
 * Checks the sensitivity table that sensitivityReport writes through runReport. Each test starts
 * from the copperOnAlumina state and changes the function, the line data and the ranges. Two tests
 * compare the whole output with reference tables kept under the test data directory, using
 * expectTable's tolerance on the sensitivity fields. The other three count the lines and check
 * chosen lines: the failure and stop messages of synthesis runs, and the last row of an analysis
 * with very narrow widths.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/report_procedures.h"
#include "support/report_fixture.h"

namespace veltramond {
namespace {

using testing::copperOnAlumina;
using testing::kBlockAndHeadings;
using testing::kFail1;
using testing::kFail2;
using testing::kStop1;
using testing::kStop2;
using testing::linesOf;
using testing::runReport;

// Opens the reference in binary mode so its line ends reach linesOf as stored, and the comparison
// sees the same bytes the report writes.
std::string expectedReport(const std::string& name) {
  std::ifstream in(std::string(VELTRAMOND_TEST_DATA) + "/driver/reference/" + name,
                   std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Compares a table with its independently computed expectation: every line
// exactly, except that the sensitivities of a row (columns 39-78) may differ
// by 0.002. A sensitivity divides the difference of two impedances 0.1 %
// apart by 0.001, so single-precision rounding of the impedances moves it
// by up to about 1e-3; exact zeros must stay exact.
void expectTable(const std::string& got, const std::string& want) {
  const auto gotLines = linesOf(got);
  const auto wantLines = linesOf(want);
  ASSERT_EQ(gotLines.size(), wantLines.size()) << got;
  for (std::size_t i = 0; i < wantLines.size(); ++i) {
    const std::string& g = gotLines[i];
    const std::string& w = wantLines[i];
    // Lines with an index below kBlockAndHeadings are compared whole; only the table rows after
    // them get the tolerance.
    const bool row = i >= kBlockAndHeadings;
    if (!row) {
      EXPECT_EQ(g, w);
      continue;
    }
    // A row is exactly 78 characters: a 38-character part that must match, then five 8-character
    // sensitivity fields starting at offsets 38, 46, 54, 62 and 70.
    ASSERT_EQ(g.size(), 78u) << g;
    EXPECT_EQ(g.substr(0, 38), w.substr(0, 38));
    for (std::size_t at = 38; at < 78; at += 8) {
      const std::string gf = g.substr(at, 8);
      const std::string wf = w.substr(at, 8);
      if (wf == "  0.0000") {
        EXPECT_EQ(gf, wf) << "row " << i << " column " << at + 1;
      } else {
        // at + 1 reports the 1-based column, so the first field is named as column 39.
        EXPECT_NEAR(std::stod(gf), std::stod(wf), 0.002) << "row " << i << " column " << at + 1;
      }
    }
  }
}

TEST(SensitivityReport, AnalysisOfAZeroThicknessStripUnderANearCover) {
  State st = copperOnAlumina();
  st.selections.function = ProgramFunction::analysis;
  st.selections.option = ReportOption::sensitivity;
  st.selections.l = 9;
  st.line.h1 = 0.025f;
  st.line.h2 = 0.1f;
  st.line.t = 0.0f;
  st.line.lossTangent = 0.0005f;
  st.line.conductivitySPerM = 0.0f;
  st.selections.resistivityMicroOhmCm = 0.0f;
  st.line.roughnessM = 0.0f;
  st.ranges.roughnessMicroInch = 0.0f;
  st.line.wmin = 0.005f;
  st.ranges.wstep = 0.005f;
  const auto run = runReport(&sensitivityReport, st, 8.0f);
  expectTable(run.text, expectedReport("analysis_sensitivity.txt"));
}

// In synthesis the rows step the target impedance from 35 ohms by 8 (35, 43, 51, ...) on a
// 0.031-inch substrate with Er 2.2, and the reference rows carry those targets.
TEST(SensitivityReport, SynthesisOfAOneOunceStripShowsTheTargetImpedances) {
  State st = copperOnAlumina();
  st.selections.function = ProgramFunction::synthesis;
  st.selections.option = ReportOption::sensitivity;
  st.selections.l = 7;
  st.line.er = 2.2f;
  st.line.h1 = 0.031f;
  st.line.h2 = 0.5f;
  st.line.lossTangent = 0.0009f;
  st.ranges.zmin = 35.0f;
  st.ranges.zstep = 8.0f;
  const auto run = runReport(&sensitivityReport, st, 5.0f);
  expectTable(run.text, expectedReport("synthesis_sensitivity.txt"));
}

TEST(SensitivityReport, AFailedSynthesisBelowTheLimitShowsTheStopMessageAfterTheFailure) {
  State st = copperOnAlumina();
  st.selections.function = ProgramFunction::synthesis;
  st.selections.option = ReportOption::sensitivity;
  st.selections.l = 2;
  st.ranges.zmin = 200.0f;
  st.ranges.zstep = 5.0f;
  const auto run = runReport(&sensitivityReport, st, st.selections.fdef, "\n");
  const auto& lines = run.lines;
  // Six lines follow the headings: the two failure lines are the second and third, and the two
  // stop lines are the fifth and sixth, so the stop message comes after the failure.
  ASSERT_EQ(lines.size(), kBlockAndHeadings + 6);
  EXPECT_EQ(lines[kBlockAndHeadings + 1], kFail1);
  EXPECT_EQ(lines[kBlockAndHeadings + 2], kFail2);
  EXPECT_EQ(lines[kBlockAndHeadings + 4], kStop1);
  EXPECT_EQ(lines[kBlockAndHeadings + 5], kStop2);
}

TEST(SensitivityReport, AFailedSynthesisAboveTheLimitEndsWithoutTheStopMessage) {
  State st = copperOnAlumina();
  st.selections.function = ProgramFunction::synthesis;
  st.selections.option = ReportOption::sensitivity;
  st.selections.l = 2;
  // Wheeler's estimate for 160 ohms here is about 0.00067 inch: below the
  // realizable 0.0009, above the 0.0005 of the stop message.
  st.ranges.zmin = 160.0f;
  st.ranges.zstep = 5.0f;
  const auto run = runReport(&sensitivityReport, st, st.selections.fdef, "\n");
  const auto& lines = run.lines;
  // Only three lines follow the headings and the second failure line is the last, so no stop
  // message is written when the estimate stays above 0.0005.
  ASSERT_EQ(lines.size(), kBlockAndHeadings + 3);
  EXPECT_EQ(lines[kBlockAndHeadings + 2], kFail2);
}

TEST(SensitivityReport, AnAnalysisNeverStopsForNarrowWidths) {
  State st = copperOnAlumina();
  st.selections.function = ProgramFunction::analysis;
  st.selections.option = ReportOption::sensitivity;
  st.selections.l = 2;
  st.line.wmin = 0.0001f;
  st.ranges.wstep = 0.0001f;
  const auto run = runReport(&sensitivityReport, st, st.selections.fdef);
  const auto& lines = run.lines;
  // Widths 0.0001, 0.0002 and 0.0003 give three rows, all narrower than the 0.0005 of the
  // synthesis stop message, yet the table ends normally; the last row's first 14 columns hold
  // 0.0003.
  ASSERT_EQ(lines.size(), kBlockAndHeadings + 3);
  EXPECT_EQ(lines.back().substr(0, 14), "        0.0003");
}

}  // namespace
}  // namespace veltramond
