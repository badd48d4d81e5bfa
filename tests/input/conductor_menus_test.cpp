// Thickness, conductivity and roughness menus: layout, the +0.1 rounding,
// above-range defaults, the typed thickness and the derived units.
#include "input/conductor_menus.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "tests/input/dialog_fixture.h"

namespace veltramond::testing {
namespace {

// The loss tangent prompt is the last one before the thickness menu, so the tests use it as the
// start of the conductor section.
const std::string kTlosPrompt = "           -Loss Tangent of Dielectric Substrate: DLTAN  = ";
// Each menu line ends in CR LF but the closing "selected = " prompt does not, because the answer
// is typed on that same line; the asterisk marks the choice a blank answer takes.
const std::string kThicknessMenu =
    crlf({"           -Select Thickness of Center Conductor, Inches:",
          "               1: T = 0.0    inches.", "               2: T = 0.0003 inches: Thin film.",
          "               3: T = 0.0007 inches: 1/2 ounce.",
          "              *4: T = 0.0014 inches: 1 ounce (Default).",
          "               5: T = 0.0028 inches: 2 ounce.",
          "               6: User enters Strip Thickness."}) +
    "            Strip Thickness selected = ";
// Shown only after choice 6; the typed value becomes T if it lies between 0 and H1.
const std::string kTypedThickness = "           -Thickness of Center Conductor   : T,  Inches = ";
// Written only while T is nonzero, as the zero-thickness test shows; a blank answer takes choice
// 2.
const std::string kConductivityMenu =
    crlf({"           -Conductivity of Metal used, Siemens/meter:",
          "               1 = Silver-plated: 63 X 10^6",
          "              *2 = Copper       ; 53 X 10^6 (Default)",
          "               3 = Gold-plated  ; 43 X 10^6",
          "               4 = 6061 Aluminum; 23 X 10^6",
          "               5 = Yellow Brass ; 14 X 10^6",
          "               6 = Tin Solder   ;  7 X 10^6"}) +
    "            Conductor Resistivity selected = ";
// Follows the conductivity menu with no line between them; a blank answer takes choice 4, 5
// micro-inches.
const std::string kRoughnessMenu =
    crlf(
        {"           -RMS Surface Roughness: SR,Micro-Inches:", "               1 = 40 micro-inch.",
         "               2 = 20 micro-inch.", "               3 = 10 micro-inch.",
         "              *4 =  5 micro-inch (Default).", "               5 =  1 micro-inch."}) +
    "            RMS Surface Roughness selected = ";
// What follows the conductor data on the default (SYNTHESIS) path.
const std::string kNextPart = "\r\n      Please enter range of Impedances";

// Answers of a first call up to the thickness menu, all blank.
const Answers kBeforeThickness(5, "");

using ConductorMenus = DialogTest;

// With every answer blank, the text from the loss tangent prompt to the impedance range prompt
// must be exactly the four pieces joined, so any extra or empty line between them fails.
TEST_F(ConductorMenus, MenusFollowEachPromptWithoutEmptyLines) {
  const std::string out = dialog({});
  EXPECT_EQ(between(out, kTlosPrompt, kNextPart),
            kTlosPrompt + kThicknessMenu + kConductivityMenu + kRoughnessMenu);
}

TEST_F(ConductorMenus, BlankAnswersGiveTheBuiltInDefaults) {
  dialog({});
  // The blank conductivity answer is copper, choice 2, read as 58 million S/m, giving 1 000 000 /
  // (58 000 000 / 100) = 1.72414 micro-ohm cm, checked to half a unit in the fourth decimal.
  EXPECT_EQ(st.line.t, 0.0014f);
  EXPECT_EQ(st.line.conductivitySPerM, 58000000.0f);
  EXPECT_NEAR(st.selections.resistivityMicroOhmCm, 1.7241f, 0.00005f);
  EXPECT_EQ(st.ranges.roughnessMicroInch, 5.0f);
  // 5 * 0.000001 * 2.54 / 100, each step rounded to single precision.
  EXPECT_EQ(st.line.roughnessM, 0x1.10bafcp-23f);
}

// One typed answer at the thickness menu and the T it must produce.
struct ThicknessCase {
  std::string answer;
  float t;
};

// Lets gtest name a failing case by its typed answer.
void PrintTo(const ThicknessCase& c, std::ostream* os) {
  *os << "answer " << ::testing::PrintToString(c.answer);
}

class ThicknessMenu : public DialogTest, public ::testing::WithParamInterface<ThicknessCase> {};

// Five blank answers reach the thickness menu and the parameter answers it. For example, "1.4" +
// 0.1 = 1.5 rounds to choice 2, T 0.0003, while "6.5" + 0.1 = 6.6 rounds to 7, outside 1-6, so T
// keeps the default 0.0014, as with "-2" and "1e30".
TEST_P(ThicknessMenu, SelectsTheThickness) {
  dialog(kBeforeThickness + Answers{GetParam().answer});
  EXPECT_EQ(st.line.t, GetParam().t);
}

// The answer is rounded after adding 0.1: 0.4 selects 1, 0.39 is still 0.
INSTANTIATE_TEST_SUITE_P(
    Choices, ThicknessMenu,
    ::testing::Values(ThicknessCase{"", 0.0014f}, ThicknessCase{"0.39", 0.0014f},
                      ThicknessCase{"0.4", 0.0f}, ThicknessCase{"1", 0.0f},
                      ThicknessCase{"1.4", 0.0003f}, ThicknessCase{"2", 0.0003f},
                      ThicknessCase{"2.4", 0.0007f}, ThicknessCase{"3", 0.0007f},
                      ThicknessCase{"4", 0.0014f}, ThicknessCase{"5", 0.0028f},
                      ThicknessCase{"6.5", 0.0014f}, ThicknessCase{"7", 0.0014f},
                      ThicknessCase{"-2", 0.0014f}, ThicknessCase{"1e30", 0.0014f}));

// H1 is typed as 0.002, yet choice 5 still sets T to 0.0028, thicker than the substrate; only the
// typed thickness of choice 6 is compared with H1.
TEST_F(ConductorMenus, MenuThicknessIsNotTestedAgainstH1) {
  dialog({"", "0.002", "", "", "", "5"});
  EXPECT_EQ(st.line.t, 0.0028f);
}

// conductorMenus says whether the conductivity menu follows the typed thickness; it does not when
// T ends as 0.
struct TypedCase {
  std::string choice, typed;
  float t;
  bool conductorMenus;
};

void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << "choice " << ::testing::PrintToString(c.choice) << ", thickness "
      << ::testing::PrintToString(c.typed);
}

class SixthChoice : public DialogTest, public ::testing::WithParamInterface<TypedCase> {};

// H1 is 0.05 (the file's value).
TEST_P(SixthChoice, AsksTheThicknessAndTakesItAsTyped) {
  // "5.5" and "6.3" also select choice 6, because 0.1 is added before rounding and 5.6 and 6.4
  // both round to 6.
  const TypedCase& c = GetParam();
  const std::string out = dialog(kBeforeThickness + Answers{c.choice, c.typed});
  // The typed thickness prompt is followed by the conductivity menu, or by the impedance prompt
  // when T is 0, never by the prompt again, so a rejected thickness is not asked a second time and
  // falls back to 0.0014.
  const std::string shown =
      kThicknessMenu + kTypedThickness + (c.conductorMenus ? kConductivityMenu : kNextPart);
  // With no end marker, between returns everything from the thickness menu on, and only its first
  // shown.size() characters are compared.
  EXPECT_EQ(between(out, kThicknessMenu).substr(0, shown.size()), shown);
  EXPECT_EQ(st.line.t, c.t);
}

INSTANTIATE_TEST_SUITE_P(
    TypedThickness, SixthChoice,
    ::testing::Values(TypedCase{"6", "0.001", 0.001f, true},
                      TypedCase{"5.5", "0.05", 0.05f, true},        // H1 itself is accepted
                      TypedCase{"6", "", 0.0f, false},              // blank is 0, not the default
                      TypedCase{"6", "0", 0.0f, false},             //
                      TypedCase{"6", "0.0501", 0.0014f, true},      // above H1
                      TypedCase{"6.3", "-0.001", 0.0014f, true}));  // below 0

// The first call leaves nonzero conductor data. In the new-design pass the sixth answer, 0.4,
// lands on the thickness menu and rounds to choice 1, T = 0.
TEST_F(ConductorMenus, ZeroThicknessSkipsTheConductorMenusAndClearsTheirData) {
  dialog({});
  ASSERT_NE(st.line.conductivitySPerM, 0.0f);
  const std::string out = dialog({"", "", "", "", "", "0.4"}, NextPass::newDesign);
  EXPECT_EQ(occurrences(out, "Conductivity of Metal"), 0);
  EXPECT_EQ(occurrences(out, "RMS Surface Roughness"), 0);
  // The first 8 characters of kNextPart are CR LF and six blanks, so the impedance range prompt
  // must begin right after the thickness selection prompt.
  EXPECT_EQ(between(out, kThicknessMenu, "Please"), kThicknessMenu + kNextPart.substr(0, 8));
  EXPECT_EQ(st.line.t, 0.0f);
  // Values from the first call are cleared, not kept, so each conductor field reads 0 after a
  // zero-thickness pass.
  EXPECT_EQ(st.line.conductivitySPerM, 0.0f);
  EXPECT_EQ(st.selections.resistivityMicroOhmCm, 0.0f);
  EXPECT_EQ(st.line.roughnessM, 0.0f);
  EXPECT_EQ(st.ranges.roughnessMicroInch, 0.0f);
}

// One conductivity answer with the conductivity and resistivity it must produce.
struct MetalCase {
  std::string answer;
  float conductivitySPerM;
  float resistivityMicroOhmCm;  // to 4 decimals
};

void PrintTo(const MetalCase& c, std::ostream* os) {
  *os << "answer " << ::testing::PrintToString(c.answer);
}

class ConductivityMenu : public DialogTest, public ::testing::WithParamInterface<MetalCase> {};

// The blank thickness answer keeps T at 0.0014, so the conductivity menu is asked. "2.4" + 0.1 =
// 2.5 selects 3, gold-plated, and 7, blank and -1 all fall back to copper.
TEST_P(ConductivityMenu, SetsConductivityAndResistivity) {
  dialog(kBeforeThickness + Answers{"", GetParam().answer});
  EXPECT_EQ(st.line.conductivitySPerM, GetParam().conductivitySPerM);
  // The 0.00005 tolerance suits resistivities given to four decimals, e.g. 1 000 000 / (63 000 000
  // / 100) = 1.58730 for choice 1.
  EXPECT_NEAR(st.selections.resistivityMicroOhmCm, GetParam().resistivityMicroOhmCm, 0.00005f);
}

// Choices 2 and 5 use 58 and 10 million although their menu lines read 53
// and 14.
INSTANTIATE_TEST_SUITE_P(
    Metals, ConductivityMenu,
    ::testing::Values(MetalCase{"1", 63000000.0f, 1.5873f}, MetalCase{"0.4", 63000000.0f, 1.5873f},
                      MetalCase{"2", 58000000.0f, 1.7241f}, MetalCase{"3", 43000000.0f, 2.3256f},
                      MetalCase{"2.4", 43000000.0f, 2.3256f}, MetalCase{"4", 23000000.0f, 4.3478f},
                      MetalCase{"5", 10000000.0f, 10.0f}, MetalCase{"6", 7000000.0f, 14.2857f},
                      MetalCase{"7", 58000000.0f, 1.7241f}, MetalCase{"", 58000000.0f, 1.7241f},
                      MetalCase{"-1", 58000000.0f, 1.7241f}));

TEST_F(ConductorMenus, ResistivityIsFormedInSinglePrecision) {
  // 1 000 000 / (sigma / 100), each operation rounded to single precision.
  dialog(kBeforeThickness + Answers{"", "1"});
  // 0x1.965966p+0 is about 1.5873 (choice 1) and 0x1.c92492p+3 about 14.2857 (choice 6); exact
  // equality pins the single-precision result of each step.
  EXPECT_EQ(st.selections.resistivityMicroOhmCm, 0x1.965966p+0f);
  dialog(kBeforeThickness + Answers{"", "6"});
  EXPECT_EQ(st.selections.resistivityMicroOhmCm, 0x1.c92492p+3f);
}

// One roughness answer with the micro-inch value and the metre value it must produce.
struct RoughCase {
  std::string answer;
  float roughnessMicroInch;
  float roughnessM;  // metres, from sr1 * 0.000001 * 2.54 / 100 in single precision
};

void PrintTo(const RoughCase& c, std::ostream* os) {
  *os << "answer " << ::testing::PrintToString(c.answer);
}

class RoughnessMenu : public DialogTest, public ::testing::WithParamInterface<RoughCase> {};

TEST_P(RoughnessMenu, SetsTheRoughnessInMicroInchesAndMetres) {
  // Blank thickness and conductivity answers pass both menus with their defaults, so the third
  // answer reaches the roughness menu.
  dialog(kBeforeThickness + Answers{"", "", GetParam().answer});
  EXPECT_EQ(st.ranges.roughnessMicroInch, GetParam().roughnessMicroInch);
  // 40, 20 and 10 micro-inches are 8, 4 and 2 times 5, so their metre values keep the mantissa of
  // 5 and differ only in exponent (-20, -21, -22 against -23). "2.4" rounds to choice 3, and "6"
  // and blank give the default 5.
  EXPECT_EQ(st.line.roughnessM, GetParam().roughnessM);
}

INSTANTIATE_TEST_SUITE_P(Choices, RoughnessMenu,
                         ::testing::Values(RoughCase{"1", 40.0f, 0x1.10bafcp-20f},
                                           RoughCase{"2", 20.0f, 0x1.10bafcp-21f},
                                           RoughCase{"2.4", 10.0f, 0x1.10bafcp-22f},
                                           RoughCase{"3", 10.0f, 0x1.10bafcp-22f},
                                           RoughCase{"4", 5.0f, 0x1.10bafcp-23f},
                                           RoughCase{"5", 1.0f, 0x1.b45e62p-26f},
                                           RoughCase{"0.4", 40.0f, 0x1.10bafcp-20f},
                                           RoughCase{"6", 5.0f, 0x1.10bafcp-23f},
                                           RoughCase{"", 5.0f, 0x1.10bafcp-23f}));

}  // namespace
}  // namespace veltramond::testing
