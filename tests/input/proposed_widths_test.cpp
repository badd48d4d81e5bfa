// The widths proposed for the frequency analysis, found by the synthesis at
// the middle of the band, and the step down from 100 ohms.
#include "input/proposed_widths.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/input/dialog_fixture.h"
#include "tests/input/dialog_texts.h"

namespace veltramond::testing {
namespace {

using ProposedWidths = DialogTest;

TEST_F(ProposedWidths, StripWidthTakesAnAnswerAbove0p0009OrTheFilesValue) {
  dialog(kAnalysis + Answers{"3", "", "", "", "0.0009"});
  EXPECT_EQ(st.ranges.wdef, 0.05f);
  dialog(kAnalysis + Answers{"3", "", "", "", "0.001"});
  EXPECT_EQ(st.ranges.wdef, 0.001f);
  dialog(kAnalysis + Answers{"3", "", "", "", ""});
  EXPECT_EQ(st.ranges.wdef, 0.05f);
}

// The design of the worked frequency example: H1 0.025, H2 0.25, Er 2.2,
// 1/2-ounce silver strip, 1 to 18 GHz.
TEST_F(ProposedWidths, FrequencyAnalysisProposesWidthsAtTheMiddleOfTheBand) {
  const std::string out =
      dialog({"1", "0.025", "0.25", "2.2", "0.0009", "3", "1", "2", "3", "1", "18", "1", "0.075"});
  EXPECT_EQ(between(out, kAnalysisMenu),
            kAnalysisMenu + kFrequencyRange +
                proposals(" 0.2581", " 0.0763", "100", " 0.0214", "  9.500") + kStorageQuestion);
  EXPECT_EQ(st.selections.option, ReportOption::frequency);
  EXPECT_EQ(st.selections.l, 17);
  EXPECT_EQ(st.ranges.wdef, 0.075f);
}

// With H1 = 0.005 inch and Er = 9.8 the closed-form width for 100 ohms
// (about 0.00068 inch) is below the realizable 0.0009 inch, for 90 ohms
// (about 0.0010 inch) it is not. The failed attempt is reported and waits
// for one line.
TEST_F(ProposedWidths, UnrealizableHundredOhmsFallsBackToNinety) {
  const std::string out =
      dialog({"1", "0.005", "", "", "", "0.4", "3", "", "", "", "", "0.033"}, NextPass::first, 1);
  EXPECT_EQ(occurrences(out, kUnrealizable), 1);
  EXPECT_EQ(between(out, kFrequencyRange, "\r\n      Please enter one"),
            kFrequencyRange + kUnrealizable);
  EXPECT_NE(out.find("\r\n           -For Zo = 90 Ohms, Strip Width ="), std::string::npos);
  EXPECT_EQ(occurrences(out, "-For Zo =100"), 0);
  EXPECT_EQ(st.ranges.wdef, 0.033f) << "exactly one line is read for the failed attempt";
  EXPECT_EQ(unread(), "");
}

// With H1 = 0.0011 inch even 60 ohms needs an unrealizable width (closed
// form about 0.00072 inch), while 20 and 50 ohms do not. After 60 there is
// no further step: its estimate is shown.
TEST_F(ProposedWidths, UnrealizableDownToSixtyOhmsShowsTheSixtyOhmEstimate) {
  const std::string out =
      dialog({"1", "0.0011", "", "", "", "0.4", "3", "", "", "", "", "", "", "", "", "0.033"},
             NextPass::first, 1);
  EXPECT_EQ(occurrences(out, kUnrealizable), 5);
  EXPECT_NE(out.find("\r\n           -For Zo = 60 Ohms, Strip Width = 0.0007 Inches at Fo = 10.000 "
                     "GHz.\r\n"),
            std::string::npos);
  EXPECT_EQ(st.ranges.wdef, 0.033f) << "one line is read for each failed attempt";
  EXPECT_EQ(unread(), "");
}

}  // namespace
}  // namespace veltramond::testing
