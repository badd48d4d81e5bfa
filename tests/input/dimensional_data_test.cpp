// H1, H2, Er and DLTAN: the re-entry loop and the silent fallbacks.
#include "input/dimensional_data.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/input/dialog_fixture.h"

namespace veltramond::testing {
namespace {

const std::string kH1Prompt = "           -Height of Substrate`s Dielectric: H1, Inches = ";
const std::string kH2Prompt = "           -Top Cover Height above Substrate: H2, Inches = ";
const std::string kErPrompt = "           -Relative Dielectric Constant of Substrate:Er = ";
const std::string kTlosPrompt = "           -Loss Tangent of Dielectric Substrate: DLTAN  = ";
const std::string kThicknessMenu = "           -Select Thickness of Center Conductor, Inches:\r\n";
const std::string kHeightError =
    crlf({"", "", "      ERROR detected: Substrate Thickness: H1, cannot be greater",
          "                      than Top Cover Height: H2.",
          "      Please re-enter H1 and H2 values:"});

using DimensionalData = DialogTest;

// h2def is 0.5: a typed H1 above it with a rejected H2 leaves the cover
// below the substrate, which is the only answer refused with a message.
TEST_F(DimensionalData, CoverBelowSubstrateAsksBothHeightsAgain) {
  const std::string out = dialog({"", "0.6", "", "0.7", "0.2", "0.1", "0.05"});
  EXPECT_EQ(between(out, kH1Prompt, kThicknessMenu),
            kH1Prompt + kH2Prompt + kHeightError + kH1Prompt + kH2Prompt + kHeightError +
                kH1Prompt + kH2Prompt + kErPrompt + kTlosPrompt);
  EXPECT_EQ(occurrences(out, "DIMENSIONAL DATA"), 1) << "the header is not repeated";
  EXPECT_EQ(st.line.h1, 0.1f);
  EXPECT_EQ(st.line.h2, 0.5f) << "an H2 below H1 takes h2def without a message";
}

struct HeightsCase {
  std::string h1, h2, er, lossTangent;
  float wantH1, wantH2, wantEr, wantTlos;
};

void PrintTo(const HeightsCase& c, std::ostream* os) {
  *os << "H1 " << ::testing::PrintToString(c.h1) << ", H2 " << ::testing::PrintToString(c.h2)
      << ", Er " << ::testing::PrintToString(c.er) << ", DLTAN "
      << ::testing::PrintToString(c.lossTangent);
}

class SubstrateAnswers : public DialogTest, public ::testing::WithParamInterface<HeightsCase> {};

TEST_P(SubstrateAnswers, TakeTheAnswerOrTheFilesValue) {
  const HeightsCase& c = GetParam();
  const std::string out = dialog({"", c.h1, c.h2, c.er, c.lossTangent});
  EXPECT_EQ(occurrences(out, "ERROR"), 0);
  EXPECT_EQ(st.line.h1, c.wantH1);
  EXPECT_EQ(st.line.h2, c.wantH2);
  EXPECT_EQ(st.line.er, c.wantEr);
  EXPECT_EQ(st.line.lossTangent, c.wantTlos);
}

INSTANTIATE_TEST_SUITE_P(
    Fallbacks, SubstrateAnswers,
    ::testing::Values(HeightsCase{"", "", "", "", 0.05f, 0.5f, 9.8f, 0.001f},
                      HeightsCase{"0.001", "", "", "", 0.05f, 0.5f, 9.8f, 0.001f},
                      HeightsCase{"0.0011", "0.0011", "1", "0.0002", 0.0011f, 0.0011f, 1.0f,
                                  0.0002f},
                      HeightsCase{"0.01", "0.02", "0.99", "0", 0.01f, 0.02f, 9.8f, 0.001f},
                      HeightsCase{"-0.2", "0.049", "-4", "-0.01", 0.05f, 0.5f, 9.8f, 0.001f},
                      HeightsCase{"0.3", "0.3", "12.5", "1E-4", 0.3f, 0.3f, 12.5f, 0.0001f},
                      HeightsCase{"0.1", "0.05", "2.2", "0.0009", 0.1f, 0.5f, 2.2f, 0.0009f}));

TEST_F(DimensionalData, TlosOfZeroComesOnlyFromTheFile) {
  auto lines = standardDefaults();
  lines[8] = "0";
  writeDefaults(joined(lines));
  dialog({"", "", "", "", "0"});
  EXPECT_EQ(st.line.lossTangent, 0.0f);
}

}  // namespace
}  // namespace veltramond::testing
