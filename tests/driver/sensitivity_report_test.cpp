#include <gtest/gtest.h>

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


TEST(SensitivityReport, AFailedSynthesisBelowTheLimitShowsTheStopMessageAfterTheFailure) {
  State st = copperOnAlumina();
  st.blk1.ifunc = 2;
  st.blk1.iop = 2;
  st.blk1.l = 2;
  st.blk3.zmin = 200.0f;
  st.blk3.zstep = 5.0f;
  std::istringstream in("\n");
  std::ostringstream out;
  Console con(in, out);
  ReportValues rv{st.blk1.fdef, 0.0f, 0.0f, 0, 0};
  sensitivityReport(st, con, rv);
  const auto lines = linesOf(out.str());
  ASSERT_EQ(lines.size(), kBlockAndHeadings + 6);
  EXPECT_EQ(lines[kBlockAndHeadings + 1], kFail1);
  EXPECT_EQ(lines[kBlockAndHeadings + 2], kFail2);
  EXPECT_EQ(lines[kBlockAndHeadings + 4], kStop1);
  EXPECT_EQ(lines[kBlockAndHeadings + 5], kStop2);
}

TEST(SensitivityReport, AFailedSynthesisAboveTheLimitEndsWithoutTheStopMessage) {
  State st = copperOnAlumina();
  st.blk1.ifunc = 2;
  st.blk1.iop = 2;
  st.blk1.l = 2;
  // Wheeler's estimate for 160 ohms here is about 0.00067 inch: below the
  // realizable 0.0009, above the 0.0005 of the stop message.
  st.blk3.zmin = 160.0f;
  st.blk3.zstep = 5.0f;
  std::istringstream in("\n");
  std::ostringstream out;
  Console con(in, out);
  ReportValues rv{st.blk1.fdef, 0.0f, 0.0f, 0, 0};
  sensitivityReport(st, con, rv);
  const auto lines = linesOf(out.str());
  ASSERT_EQ(lines.size(), kBlockAndHeadings + 3);
  EXPECT_EQ(lines[kBlockAndHeadings + 2], kFail2);
  EXPECT_GE(rv.w, 0.0005f);
}

TEST(SensitivityReport, AnAnalysisNeverStopsForNarrowWidths) {
  State st = copperOnAlumina();
  st.blk1.ifunc = 1;
  st.blk1.iop = 2;
  st.blk1.l = 2;
  st.blk2.wmin = 0.0001f;
  st.blk3.wstep = 0.0001f;
  std::istringstream in;
  std::ostringstream out;
  Console con(in, out);
  ReportValues rv{st.blk1.fdef, 0.0f, 0.0f, 0, 0};
  sensitivityReport(st, con, rv);
  const auto lines = linesOf(out.str());
  ASSERT_EQ(lines.size(), kBlockAndHeadings + 3);
  EXPECT_EQ(lines.back().substr(0, 14), "        0.0003");
}

}  // namespace
}  // namespace veltramond
