#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "driver/output_fields.h"
#include "driver/report_procedures.h"
#include "models/msimp.h"
#include "support/report_fixture.h"

namespace veltramond {
namespace {

using testing::copperOnAlumina;
using testing::runReport;

// Short parameter block, width line and five heading lines.
constexpr std::size_t kFrequencyHead = 4 + 1 + 5;

class FrequencyReportTest : public ::testing::Test {
 protected:
  std::vector<std::string> run(float wdef) {
    st.blk3.wdef = wdef;
    return runReport(&frequencyReport, st, st.blk1.fdef).lines;
  }

  State st = copperOnAlumina();
};

TEST_F(FrequencyReportTest, AStartAtZeroShowsTheStaticLineWithoutLosses) {
  st.blk1.ifunc = 1;
  st.blk1.iop = 3;
  st.blk2.t = 0.0f;
  st.blk2.res = 0.0f;
  st.blk2.tlos = 0.0f;
  st.blk3.fmin = 0.0f;
  st.blk3.fstep = 5.0f;
  st.blk1.l = 1;
  const auto lines = run(0.05f);
  ASSERT_EQ(lines.size(), kFrequencyHead + 2 + 3);
  Msimp1 line;
  msimp(line, 9.8f, 0.05f, 0.5f, 0.0f, 0.05f);
  EXPECT_EQ(lines[kFrequencyHead], "     0.000 999.999" + fixed(line.zo, 9, 3) +
                                       fixed(line.ef, 8, 3) +
                                       "999999.9   -0.0000  -0.0000  -0.0000  -0.0000");
  EXPECT_EQ(lines[kFrequencyHead + 1].substr(0, 18), "     5.000   2.362");
  EXPECT_EQ(lines[kFrequencyHead + 2], "");
}

TEST_F(FrequencyReportTest, TheWidthLineAndTheCutoffLinesFrameTheRows) {
  st.blk1.ifunc = 1;
  st.blk1.iop = 3;
  st.blk2.h1 = 0.005f;  // a thin substrate: the TE cutoff is capped
  st.blk2.h2 = 0.05f;
  st.blk2.t = 0.0007f;
  st.blk3.fmin = 1.0f;
  st.blk3.fstep = 1.0f;
  st.blk1.l = 2;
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
