// The entries of the input routine, the banner and the function menu.
#include "input/msinput.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "input/banner.h"
#include "tests/input/dialog_fixture.h"

namespace veltramond::testing {
namespace {

const std::string kH1Prompt = "           -Height of Substrate`s Dielectric: H1, Inches = ";

std::string banner(const std::string& date) {
  return crlf({"", "", std::string("           ") + kOwner,
               "             RF/Microwave Computer-Aided Engineering Design Software.",
               "                 Program: VELTRAMOND (v. 1.3)     Date " + date});
}

const std::string kDescriptionAndFunctionMenu =
    crlf({"", "      This program performs Impedance ANALYSIS and Dimensional SYNTHESIS",
          "      for single-strip MICROSTRIP transmission lines.", "",
          "      Please select a Program FUNCTION:",
          "           1: ANALYSIS  of Impedances from known Strip Widths.",
          "                - Impedance Analysis versus Strip Widths.",
          "                - Sensitivity Analysis of Zo vs. Strip Widths.",
          "                - Frequency Analysis of Microstrip line.",
          "          *2: SYNTHESIS of Strip Widths from known Impedances (Default).",
          "                - Strip Width Synthesis with Dispersive Impedance.",
          "                - Strip Width Synthesis with Sensitivity Analysis."}) +
    "      Program FUNCTION selected = " +
    crlf({"", "      Please enter the following DIMENSIONAL DATA:"}) + kH1Prompt;

using MsinputTest = DialogTest;

TEST_F(MsinputTest, FirstCallShowsBannerDescriptionAndFunctionMenu) {
  st.selections.istore = 1;
  const std::string out = dialog({});
  EXPECT_EQ(out.substr(0, out.find(kH1Prompt) + kH1Prompt.size()),
            banner(" 7/ 4/2024") + kDescriptionAndFunctionMenu);
  EXPECT_EQ(st.selections.next, NextPass::first);
  EXPECT_EQ(st.selections.istore, 0);
  EXPECT_EQ(st.selections.function, ProgramFunction::synthesis);
  EXPECT_EQ(st.date.year, 2024);
  EXPECT_EQ(st.date.month, 7);
  EXPECT_EQ(st.date.day, 4);
  EXPECT_EQ(st.date.hour, 9);
  EXPECT_EQ(st.date.minute, 5);
  EXPECT_EQ(st.date.second, 3);
}

TEST_F(MsinputTest, BannerShowsTwoDigitDateFields) {
  env.clock = RunDate{12, 25, 1999, 23, 59, 58};
  const std::string out = dialog({});
  EXPECT_EQ(out.substr(0, banner("12/25/1999").size()), banner("12/25/1999"));
}

TEST_F(MsinputTest, NewDesignShowsTheStoredDateAndDoesNotReadTheDefaultsAgain) {
  dialog({"1", "0.1"});
  ASSERT_EQ(st.selections.function, ProgramFunction::analysis);
  ASSERT_EQ(st.line.h1, 0.1f);

  fs::remove(env.dir / "Veltramond.DEF");
  env.clock = RunDate{7, 5, 2024, 0, 0, 1};  // after midnight
  const std::string out = dialog({}, NextPass::newDesign);
  EXPECT_EQ(out.substr(0, out.find(kH1Prompt) + kH1Prompt.size()),
            banner(" 7/ 4/2024") + kDescriptionAndFunctionMenu);
  EXPECT_EQ(st.selections.next, NextPass::newDesign);
  EXPECT_EQ(st.selections.function, ProgramFunction::synthesis)
      << "a blank answer selects SYNTHESIS again";
  EXPECT_EQ(st.line.h1, 0.05f) << "a blank answer takes the file's value, not the last answer";
  EXPECT_EQ(st.date.day, 4);
}

TEST_F(MsinputTest, NewOptionKeepsTheDesignAndAsksTheOptionMenuFirst) {
  dialog({"1", "0.1", "0.3", "2.2", "0.002", "3", "1", "2", "1", "5", "0.02", "0.06", "0.02"});
  ASSERT_EQ(st.selections.option, ReportOption::impedance);

  const std::string out = dialog({"2", "0.01", "0.03", "0.01", "7"}, NextPass::newOption);
  const std::string menu = "\r\n      Please select one of the following Analysis OPTIONS:\r\n";
  EXPECT_EQ(out.substr(0, menu.size()), menu);
  EXPECT_EQ(occurrences(out, "DIMENSIONAL"), 0);
  EXPECT_EQ(st.selections.next, NextPass::newOption);
  EXPECT_EQ(st.selections.function, ProgramFunction::analysis);
  EXPECT_EQ(st.selections.option, ReportOption::sensitivity);
  EXPECT_EQ(st.line.h1, 0.1f);
  EXPECT_EQ(st.line.h2, 0.3f);
  EXPECT_EQ(st.line.er, 2.2f);
  EXPECT_EQ(st.line.lossTangent, 0.002f);
  EXPECT_EQ(st.line.t, 0.0007f);
  EXPECT_EQ(st.line.conductivitySPerM, 63000000.0f);
  EXPECT_EQ(st.ranges.roughnessMicroInch, 20.0f);
  EXPECT_EQ(st.line.wmin, 0.01f);
  EXPECT_EQ(st.selections.l, 2);
  EXPECT_EQ(st.selections.fdef, 7.0f);
}

TEST_F(MsinputTest, NewOptionOfSynthesisAsksTheImpedanceRangeAgain) {
  dialog({});
  ASSERT_EQ(st.selections.function, ProgramFunction::synthesis);
  const std::string out = dialog({"30", "", "", "2"}, NextPass::newOption);
  const std::string range = "\r\n      Please enter range of Impedances for SYNTHESIS :\r\n";
  EXPECT_EQ(out.substr(0, range.size()), range);
  EXPECT_NE(out.find("Synthesis OPTION Selected = "), std::string::npos);
  EXPECT_EQ(st.ranges.zmin, 30.0f);
  EXPECT_EQ(st.selections.option, ReportOption::sensitivity);
}

struct FunctionCase {
  std::string answer;
  int functionNumber;  // in the function menu
};

void PrintTo(const FunctionCase& c, std::ostream* os) {
  *os << "answer " << ::testing::PrintToString(c.answer);
}

class FunctionMenu : public DialogTest, public ::testing::WithParamInterface<FunctionCase> {};

TEST_P(FunctionMenu, SelectsTheFunction) {
  dialog({GetParam().answer});
  EXPECT_EQ(static_cast<int>(st.selections.function), GetParam().functionNumber);
}

INSTANTIATE_TEST_SUITE_P(Answers, FunctionMenu,
                         ::testing::Values(FunctionCase{"", 2}, FunctionCase{"0", 2},
                                           FunctionCase{"-1", 2}, FunctionCase{"1", 1},
                                           FunctionCase{"1.4", 1}, FunctionCase{"1.5", 2},
                                           FunctionCase{"0.5", 1}, FunctionCase{"2", 2},
                                           FunctionCase{"7", 2}, FunctionCase{"1e20", 2}));

TEST_F(MsinputTest, NewDesignAfterAnalysisOffersSynthesisAsDefault) {
  dialog({"1"});
  ASSERT_EQ(st.selections.function, ProgramFunction::analysis);
  dialog({"-3"}, NextPass::newDesign);
  EXPECT_EQ(st.selections.function, ProgramFunction::synthesis);
}

}  // namespace
}  // namespace veltramond::testing
