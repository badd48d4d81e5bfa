// Options, evaluation frequencies, ranges and their step counts, proposed
// widths and the storage prompts.
#include "input/options_dialog.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/input/dialog_fixture.h"
#include "tests/input/dialog_texts.h"

namespace veltramond::testing {
namespace {

using OptionsDialog = DialogTest;

// ---- Which questions follow each option, in order, byte for byte.

TEST_F(OptionsDialog, ImpedanceAnalysisAsksFrequencyThenWidths) {
  const std::string out = dialog(kAnalysis + Answers{"1"});
  EXPECT_EQ(between(out, kRoughnessPrompt),
            kRoughnessPrompt + kAnalysisMenu + kDispersion + kWidthRange + kStorageQuestion);
}

TEST_F(OptionsDialog, SensitivityAnalysisAsksWidthsThenFrequency) {
  const std::string out = dialog(kAnalysis + Answers{"2"});
  EXPECT_EQ(between(out, kRoughnessPrompt),
            kRoughnessPrompt + kAnalysisMenu + kWidthRange + kSensitivity + kStorageQuestion);
}

TEST_F(OptionsDialog, SynthesisAsksImpedancesThenOptionThenFrequency) {
  std::string out = dialog(kSynthesis);
  EXPECT_EQ(between(out, kRoughnessPrompt),
            kRoughnessPrompt + kImpedanceRange + kSynthesisMenu + kDispersion + kStorageQuestion);
  out = dialog(kSynthesis + Answers{"", "", "", "2"});
  EXPECT_EQ(between(out, kRoughnessPrompt),
            kRoughnessPrompt + kImpedanceRange + kSynthesisMenu + kSensitivity + kStorageQuestion);
}

// ---- Option menus.

struct MenuCase {
  std::string answer;
  int optionNumber;  // the OPTION number the reports print
};

void PrintTo(const MenuCase& c, std::ostream* os) {
  *os << "answer " << ::testing::PrintToString(c.answer);
}

class AnalysisOption : public DialogTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(AnalysisOption, SelectsTheOption) {
  dialog(kAnalysis + Answers{GetParam().answer});
  EXPECT_EQ(static_cast<int>(st.selections.option), GetParam().optionNumber);
}

INSTANTIATE_TEST_SUITE_P(Answers, AnalysisOption,
                         ::testing::Values(MenuCase{"", 3}, MenuCase{"0", 3}, MenuCase{"-1", 3},
                                           MenuCase{"1", 1}, MenuCase{"1.4", 1}, MenuCase{"1.5", 2},
                                           MenuCase{"2", 2}, MenuCase{"2.5", 3}, MenuCase{"9", 3}));

class SynthesisOption : public DialogTest, public ::testing::WithParamInterface<MenuCase> {};

TEST_P(SynthesisOption, SelectsTheOption) {
  dialog(kSynthesis + Answers{"", "", "", GetParam().answer});
  EXPECT_EQ(static_cast<int>(st.selections.option), GetParam().optionNumber);
}

// Beyond the menu selects the default, not the last entry.
INSTANTIATE_TEST_SUITE_P(Answers, SynthesisOption,
                         ::testing::Values(MenuCase{"", 1}, MenuCase{"0", 1}, MenuCase{"-2", 1},
                                           MenuCase{"1", 1}, MenuCase{"1.5", 2}, MenuCase{"2", 2},
                                           MenuCase{"2.4", 2}, MenuCase{"3", 1}));

// ---- Frequency of evaluation.

struct FrequencyCase {
  Answers answers;
  float fdef;
};

void PrintTo(const FrequencyCase& c, std::ostream* os) {
  *os << "answers " << ::testing::PrintToString(c.answers);
}

class EvaluationFrequency : public DialogTest,
                            public ::testing::WithParamInterface<FrequencyCase> {};

TEST_P(EvaluationFrequency, TakesAPositiveAnswerOrTheFilesValue) {
  st.selections.fdef = 99.0f;
  dialog(GetParam().answers);
  EXPECT_EQ(st.selections.fdef, GetParam().fdef);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, EvaluationFrequency,
    ::testing::Values(FrequencyCase{kSynthesis + Answers{"", "", "", "", ""}, 10.0f},
                      FrequencyCase{kSynthesis + Answers{"", "", "", "", "0"}, 10.0f},
                      FrequencyCase{kSynthesis + Answers{"", "", "", "", "-3"}, 10.0f},
                      FrequencyCase{kSynthesis + Answers{"", "", "", "", "2.5"}, 2.5f},
                      FrequencyCase{kSynthesis + Answers{"", "", "", "2", "0.001"}, 0.001f},
                      FrequencyCase{kAnalysis + Answers{"1", "12"}, 12.0f},
                      FrequencyCase{kAnalysis + Answers{"2", "", "", "", "7"}, 7.0f},
                      FrequencyCase{kAnalysis + Answers{"2", "", "", "", ""}, 10.0f}));

// ---- Ranges and step counts.

struct RangeCase {
  Answers answers;
  float min, step;
  int l;
};

void PrintTo(const RangeCase& c, std::ostream* os) {
  *os << "answers " << ::testing::PrintToString(c.answers);
}

class WidthRange : public DialogTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(WidthRange, SetsMinimumStepAndCount) {
  dialog(kAnalysis + Answers{"1", ""} + GetParam().answers);
  EXPECT_EQ(st.line.wmin, GetParam().min);
  EXPECT_EQ(st.ranges.wstep, GetParam().step);
  EXPECT_EQ(st.selections.l, GetParam().l);
}

// The file's width range is 0.01 to 0.2 in steps of 0.01.
INSTANTIATE_TEST_SUITE_P(
    Answers, WidthRange,
    ::testing::Values(RangeCase{{"0.01", "0.1", "0.01"}, 0.01f, 0.01f, 9},
                      RangeCase{{"1", "2", "0.3"}, 1.0f, 0.3f, 3},      // last row 1.9
                      RangeCase{{"0.1", "0.7", "0.1"}, 0.1f, 0.1f, 6},  // 5.9999995 without 1e-4
                      RangeCase{{"", "", ""}, 0.01f, 0.01f, 19},        //
                      RangeCase{{"0.0009", "", ""}, 0.01f, 0.01f, 19},  // 0.0009 is rejected
                      RangeCase{{"0.001", "", ""}, 0.001f, 0.01f, 19},  // 0.001 is accepted
                      RangeCase{{"", "0.0009", ""}, 0.01f, 0.01f, 19},  // rejected maximum
                      RangeCase{{"0.5", "0.3", "0.1"}, 0.5f, 0.1f, 0},  // maximum below minimum
                      RangeCase{{"0.5", "", ""}, 0.5f, 0.01f, 0},       // file maximum below it
                      RangeCase{{"", "", "0"}, 0.01f, 0.01f, 19},       //
                      RangeCase{{"", "", "-0.02"}, 0.01f, 0.01f, 19}));

class ImpedanceRange : public DialogTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(ImpedanceRange, SetsMinimumStepAndCount) {
  dialog(kSynthesis + GetParam().answers);
  EXPECT_EQ(st.ranges.zmin, GetParam().min);
  EXPECT_EQ(st.ranges.zstep, GetParam().step);
  EXPECT_EQ(st.selections.l, GetParam().l);
}

// The file's impedance range is 20 to 100 ohms in steps of 5.
INSTANTIATE_TEST_SUITE_P(
    Answers, ImpedanceRange,
    ::testing::Values(RangeCase{{"", "", ""}, 20.0f, 5.0f, 16},
                      RangeCase{{"20", "100", "5"}, 20.0f, 5.0f, 16},
                      RangeCase{{"5", "5", "1"}, 5.0f, 1.0f, 0},      // 5 is accepted
                      RangeCase{{"4.9", "", ""}, 20.0f, 5.0f, 16},    // below 5 is rejected
                      RangeCase{{"30", "4", "10"}, 30.0f, 10.0f, 7},  // rejected maximum
                      RangeCase{{"50", "30", ""}, 50.0f, 5.0f, 0},    // maximum below minimum
                      RangeCase{{"150", "", "1"}, 150.0f, 1.0f, 0},   // file maximum below it
                      RangeCase{{"", "", "-5"}, 20.0f, 5.0f, 16}));

struct FrequencyRangeCase {
  Answers answers;
  float fmin, fstep;
  int l;
  std::string fo;  // the middle of the band as shown with the proposals
};

void PrintTo(const FrequencyRangeCase& c, std::ostream* os) {
  *os << "answers " << ::testing::PrintToString(c.answers);
}

class FrequencyRange : public DialogTest,
                       public ::testing::WithParamInterface<FrequencyRangeCase> {};

TEST_P(FrequencyRange, SetsStartStepCountAndMiddleOfBand) {
  const std::string out = dialog(kAnalysis + Answers{"3"} + GetParam().answers);
  EXPECT_EQ(st.ranges.fmin, GetParam().fmin);
  EXPECT_EQ(st.ranges.fstep, GetParam().fstep);
  EXPECT_EQ(st.selections.l, GetParam().l);
  EXPECT_EQ(occurrences(out, " Inches at Fo =" + GetParam().fo + " GHz."), 3);
}

// The file's frequency range is 2 to 18 GHz in steps of 1.
INSTANTIATE_TEST_SUITE_P(
    Answers, FrequencyRange,
    ::testing::Values(FrequencyRangeCase{{"1", "18", "1"}, 1.0f, 1.0f, 17, "  9.500"},
                      FrequencyRangeCase{{"", "", ""}, 2.0f, 1.0f, 16, " 10.000"},
                      FrequencyRangeCase{{"0", "-1", "0"}, 2.0f, 1.0f, 16, " 10.000"},
                      FrequencyRangeCase{{"20", "", ""}, 20.0f, 1.0f, 0, " 20.000"},
                      FrequencyRangeCase{{"3", "4", "0.25"}, 3.0f, 0.25f, 4, "  3.500"}));

TEST_F(OptionsDialog, RangesFallBackToTheFileNotToTheLastCycle) {
  dialog(kSynthesis + Answers{"30", "60", "10"});
  ASSERT_EQ(st.ranges.zmin, 30.0f);
  dialog({}, NextPass::newOption);
  EXPECT_EQ(st.ranges.zmin, 20.0f);
  EXPECT_EQ(st.ranges.zstep, 5.0f);
  EXPECT_EQ(st.selections.l, 16);
}

// ---- Storage.

struct StorageCase {
  std::string answer;
  bool stored;
};

void PrintTo(const StorageCase& c, std::ostream* os) {
  *os << "answer " << ::testing::PrintToString(c.answer);
}

class StorageQuestion : public DialogTest, public ::testing::WithParamInterface<StorageCase> {};

TEST_P(StorageQuestion, AsksForTheNameOnlyForOne) {
  st.selections.istore = 1;
  const std::string out = dialog(
      kSynthesis + Answers{"", "", "", "", "", GetParam().answer, "a.txt"}, NextPass::first, 0);
  if (GetParam().stored) {
    EXPECT_EQ(between(out, kStorageQuestion), kStorageQuestion + kFileNamePrompts);
    EXPECT_EQ(st.selections.istore, 1);
    EXPECT_EQ(st.line.storageFileName, padded("a.txt"));
    EXPECT_EQ(unread(), "");
  } else {
    EXPECT_EQ(between(out, kStorageQuestion), kStorageQuestion);
    EXPECT_EQ(st.selections.istore, 0);
    EXPECT_EQ(st.line.storageFileName, padded("results.txt"));
    EXPECT_EQ(unread(), "a.txt\n");
  }
}

INSTANTIATE_TEST_SUITE_P(Answers, StorageQuestion,
                         ::testing::Values(StorageCase{"1", true}, StorageCase{"1.4", true},
                                           StorageCase{"0.5", true}, StorageCase{"0", false},
                                           StorageCase{"", false}, StorageCase{"2", false},
                                           StorageCase{"-1", false}, StorageCase{"1.5", false}));

struct NameCase {
  std::string typed;
  std::string fn;
};

void PrintTo(const NameCase& c, std::ostream* os) {
  *os << "name " << ::testing::PrintToString(c.typed);
}

class StorageName : public DialogTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(StorageName, IsTheWholeTwentyColumnField) {
  dialog(kSynthesis + Answers{"", "", "", "", "", "1", GetParam().typed});
  EXPECT_EQ(st.line.storageFileName, GetParam().fn);
  EXPECT_EQ(st.selections.istore, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Names, StorageName,
    ::testing::Values(NameCase{"fsweep.txt", padded("fsweep.txt")},
                      NameCase{"  lead.txt", padded("  lead.txt")},  // leading blanks kept
                      NameCase{"", padded("results.txt")},           // blank keeps the name
                      NameCase{"                    x", padded("results.txt")},  // x in column 21
                      NameCase{"a name of twenty-five.txt", "a name of twenty-fiv"},
                      NameCase{"out.txt\r", padded("out.txt")}));

TEST_F(OptionsDialog, BlankNameKeepsTheNameOfAnEarlierCycle) {
  dialog(kSynthesis + Answers{"", "", "", "", "", "1", "first.txt"});
  dialog({"", "", "", "", "", "1", ""}, NextPass::newOption);
  EXPECT_EQ(st.line.storageFileName, padded("first.txt"));
  EXPECT_EQ(st.selections.istore, 1);

  dialog({"", "", "", "", "", ""}, NextPass::newOption);
  EXPECT_EQ(st.selections.istore, 0) << "storage is asked for again in every cycle";
  EXPECT_EQ(st.line.storageFileName, padded("first.txt"));
}

}  // namespace
}  // namespace veltramond::testing
