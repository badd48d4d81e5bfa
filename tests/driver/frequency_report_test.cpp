#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "driver/report_procedures.h"
#include "support/report_fixture.h"
#include "text/output_fields.h"

namespace veltramond {
namespace {

using testing::copperOnAlumina;
using testing::runReport;

// Short parameter block, width line and five heading lines.
constexpr std::size_t kFrequencyHead = 4 + 1 + 5;

class FrequencyReportTest : public ::testing::Test {
 protected:
  std::vector<std::string> run(float wdef) {
    st.ranges.wdef = wdef;
    return runReport(&frequencyReport, st, wdef).lines;
  }

  State st = copperOnAlumina();
};

TEST_F(FrequencyReportTest, AStartAtZeroShowsTheStaticLineWithoutLosses) {
  st.selections.function = ProgramFunction::analysis;
  st.selections.option = ReportOption::frequency;
  st.line.t = 0.0f;
  st.line.conductivitySPerM = 0.0f;
  st.line.lossTangent = 0.0f;
  st.ranges.fmin = 0.0f;
  st.ranges.fstep = 5.0f;
  st.selections.l = 1;
  const auto lines = run(0.05f);
  ASSERT_EQ(lines.size(), kFrequencyHead + 2 + 3);
  // the static line: 49.17705 ohm and Er(eff) 6.54661 by the double-precision
  // reference model (tests/models/reference/line_models.py, static_model)
  EXPECT_EQ(lines[kFrequencyHead],
            "     0.000 999.999   49.177   6.547999999.9   -0.0000  -0.0000  -0.0000  -0.0000");
  EXPECT_EQ(lines[kFrequencyHead + 1].substr(0, 18), "     5.000   2.362");
  EXPECT_EQ(lines[kFrequencyHead + 2], "");
}

TEST_F(FrequencyReportTest, TheWidthLineAndTheCutoffLinesFrameTheRows) {
  st.selections.function = ProgramFunction::analysis;
  st.selections.option = ReportOption::frequency;
  st.line.h1 = 0.005f;  // a thin substrate: the TE cutoff is capped
  st.line.h2 = 0.05f;
  st.line.t = 0.0007f;
  st.ranges.fmin = 1.0f;
  st.ranges.fstep = 1.0f;
  st.selections.l = 2;
  const auto lines = run(0.005f);
  ASSERT_EQ(lines.size(), kFrequencyHead + 3 + 3);
  EXPECT_EQ(lines[0],
            "                                                               T = 0.00070\"");
  EXPECT_EQ(lines[4], "        W  =  0.0050\"     W/H1 = 1.0000     T/H1 =  0.140");
  EXPECT_EQ(lines[kFrequencyHead + 4], "      TE-Mode Cutoff Frequency = 100.00 GHz");
  EXPECT_EQ(lines[kFrequencyHead + 5].substr(0, 30), "      TM-Mode Cutoff Frequency");
}

}  // namespace
}  // namespace veltramond
