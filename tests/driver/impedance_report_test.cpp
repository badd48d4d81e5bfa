#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "driver/report_procedures.h"
#include "support/report_fixture.h"
#include "support/temp_dir.h"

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

TEST(ImpedanceReport, AnAnalysisWidthBelowTheLimitPrintsItsRowThenTheStopMessage) {
  State st = copperOnAlumina();
  st.selections.function = ProgramFunction::analysis;
  st.selections.option = ReportOption::impedance;
  st.selections.l = 3;
  st.line.wmin = 0.0001f;
  st.ranges.wstep = 0.01f;
  const auto run = runReport(&impedanceReport, st, st.selections.fdef);
  const auto& lines = run.lines;
  ASSERT_EQ(lines.size(), kBlockAndHeadings + 1 + 3);
  EXPECT_EQ(lines[kBlockAndHeadings].substr(0, 13), "       0.0001");
  EXPECT_EQ(lines[kBlockAndHeadings + 1], "");
  EXPECT_EQ(lines[kBlockAndHeadings + 2], kStop1);
  EXPECT_EQ(lines[kBlockAndHeadings + 3], kStop2);
}

TEST(ImpedanceReport, AFailedSynthesisEndsTheTableWithoutARowOrStopMessage) {
  State st = copperOnAlumina();
  st.selections.function = ProgramFunction::synthesis;
  st.selections.option = ReportOption::impedance;
  st.selections.l = 2;
  st.ranges.zmin = 200.0f;  // needs a strip far narrower than 0.0009 inch
  st.ranges.zstep = 5.0f;
  const auto run = runReport(&impedanceReport, st, st.selections.fdef, "\nnot read\n");
  const auto& lines = run.lines;
  ASSERT_EQ(lines.size(), kBlockAndHeadings + 3);
  EXPECT_EQ(lines[kBlockAndHeadings + 1], kFail1);
  EXPECT_EQ(lines[kBlockAndHeadings + 2], kFail2);
  EXPECT_EQ(run.unread, "not read\n");  // exactly one line was consumed
}

TEST(ImpedanceReport, TheFailureMessageStaysOutOfTheStorageFile) {
  State st = copperOnAlumina();
  st.selections.function = ProgramFunction::synthesis;
  st.selections.l = 0;
  st.ranges.zmin = 200.0f;
  st.ranges.zstep = 5.0f;
  testing::TempDir dir;
  StorageFile storage(dir.path(), dir.path() / "Veltramond.DEF");
  storage.openFor("out.txt");
  std::istringstream in("\n");
  std::ostringstream out;
  Console con(in, out);
  con.attachStorage(&storage);
  con.setMirror(true);
  impedanceReport(st, con, st.selections.fdef);
  storage.close();
  const std::string stored = dir.read("out.txt");
  EXPECT_EQ(stored.find("unrealizable"), std::string::npos);
  EXPECT_EQ(linesOf(stored).size(), kBlockAndHeadings);
}

}  // namespace
}  // namespace veltramond
