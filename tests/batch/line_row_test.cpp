#include "batch/line_row.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/batch_run_fixture.h"

namespace veltramond::batch {
namespace {

LineRow read(const std::string& header, const std::string& row,
             LengthUnit unit = LengthUnit::inch) {
  const ColumnMap columns(testing::splitAtCommas(header));
  return readLineRow(CsvRecord{2, testing::splitAtCommas(row), ""}, columns, unit);
}

const std::string kHeader = "er,h1,h2,t,w,z,f,tand,sigma,roughness";

struct LimitCase {
  const char* name;
  std::string row;      // cells under kHeader
  const char* problem;  // expected in the row's problem, or "" for none
};

class RowLimits : public ::testing::TestWithParam<LimitCase> {};

TEST_P(RowLimits, AreTheDialogsButForTheNarrowestMadeWidth) {
  const LimitCase& c = GetParam();
  const LineRow row = read(kHeader, c.row);
  if (std::string(c.problem).empty()) {
    EXPECT_EQ(row.problem, "");
  } else {
    EXPECT_NE(row.problem.find(c.problem), std::string::npos) << row.problem;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RowLimits,
    ::testing::Values(
        LimitCase{"AllGiven", "9.8,0.025,0.25,0.0014,0.025,,10,0.001,58e6,5", ""},
        LimitCase{"OnlyTheRequired", "9.8,0.025,,,,50,10,,,", ""},
        LimitCase{"ErOfAirAccepted", "1,0.025,,,0.01,,10,,,", ""},
        LimitCase{"ErBelowAir", "0.99,0.025,,,0.01,,10,,,", "er 0.99 is below 1"},
        LimitCase{"H1AtTheLimit", "9.8,0.001,,0,0.01,,10,,,", "h1 0.001 inch is not above"},
        LimitCase{"H1JustAbove", "9.8,0.0011,,0,0.01,,10,,,", ""},
        LimitCase{"CoverAtTheSubstrate", "9.8,0.025,0.025,,0.01,,10,,,", ""},
        LimitCase{"CoverBelowTheSubstrate", "9.8,0.025,0.0249,,0.01,,10,,,",
                  "h2 0.0249 inch is below h1 0.025 inch"},
        LimitCase{"ThicknessOfTheSubstrate", "9.8,0.025,,0.025,0.01,,10,,,", ""},
        LimitCase{"ThicknessAboveTheSubstrate", "9.8,0.025,,0.026,0.01,,10,,,",
                  "t 0.026 inch is above h1"},
        LimitCase{"NegativeThickness", "9.8,0.025,,-0.001,0.01,,10,,,",
                  "t -0.001 inch is negative"},
        // the default 1-ounce strip is checked as a typed one
        LimitCase{"DefaultThicknessOnAThinnerSubstrate", "9.8,0.0012,,,0.01,,10,,,",
                  "t 0.0014 inch (the default) is above h1 0.0012 inch"},
        LimitCase{"DefaultThicknessOnTheSameSubstrate", "9.8,0.0014,,,0.01,,10,,,", ""},
        // the narrowest width the synthesis returns, as the interactive tables print it
        LimitCase{"WidthAtTheLimit", "9.8,0.025,,,0.0005,,10,,,", ""},
        LimitCase{"WidthJustBelow", "9.8,0.025,,,0.00049,,10,,,",
                  "w 0.00049 inch is below 0.0005 inch (the narrowest made)"},
        LimitCase{"ImpedanceAtTheLimit", "9.8,0.025,,,,5,10,,,", ""},
        LimitCase{"ImpedanceBelow", "9.8,0.025,,,,4.99,10,,,", "z 4.99 ohm is below 5"},
        LimitCase{"NoFrequencyIsStatic", "9.8,0.025,,,0.01,,0,,,", ""},
        LimitCase{"NegativeFrequency", "9.8,0.025,,,0.01,,-1,,,", "f -1 GHz is negative"},
        LimitCase{"NegativeLossTangent", "9.8,0.025,,,0.01,,10,-0.001,,",
                  "tand -0.001 is negative"},
        // a loss tangent of 1 conducts as much as it stores; above, no dielectric
        LimitCase{"LossTangentOfOne", "9.8,0.025,,,0.01,,10,1,,", ""},
        LimitCase{"LossTangentJustAboveOne", "9.8,0.025,,,0.01,,10,1.0000001,,",
                  "tand 1.0000001 is above 1 (no dielectric loses more)"},
        LimitCase{"LossTangentFarAboveOne", "9.8,0.025,,,0.01,,10,1e30,,",
                  "tand 1e+30 is above 1 (no dielectric loses more)"},
        LimitCase{"NoConductivity", "9.8,0.025,,,0.01,,10,,0,", "sigma 0 S/m is not above 0"},
        // from below every conductor (carbon inks some 400 S/m) to above any
        // metal (the purest copper at 4 K, about 1e12 S/m)
        LimitCase{"LeastConductivity", "9.8,0.025,,,0.01,,10,,100,", ""},
        LimitCase{"ConductivityJustBelowTheLeast", "9.8,0.025,,,0.01,,10,,99.99999,",
                  "sigma 99.99999 S/m is below 100 S/m (the least of any conductor)"},
        LimitCase{"ConductivityFarBelowTheLeast", "9.8,0.025,,,0.01,,10,,1e-30,",
                  "sigma 1e-30 S/m is below 100 S/m (the least of any conductor)"},
        LimitCase{"MostConductivity", "9.8,0.025,,,0.01,,10,,1e13,", ""},
        LimitCase{"ConductivityJustAboveTheMost", "9.8,0.025,,,0.01,,10,,1.0000001e13,",
                  "sigma 1.0000001e+13 S/m is above 1e+13 S/m (the most of any metal)"},
        LimitCase{"BismuthNichromeAndPureCopperAt4K", "9.8,0.025,,,0.01,,10,,7.7e5,", ""},
        LimitCase{"NegativeRoughness", "9.8,0.025,,,0.01,,10,,,-1", "roughness -1 micro-inch"},
        // a strip without thickness has no metal to check
        LimitCase{"NoMetalWithoutThickness", "9.8,0.025,,0,0.01,,10,,0,-1", ""},
        LimitCase{"NoConductivityBoundsWithoutThickness", "9.8,0.025,,0,0.01,,10,,1e30,", ""},
        LimitCase{"MissingEr", "  ,0.025,,,0.01,,10,,,", "er is missing"},
        LimitCase{"MissingFrequency", "9.8,0.025,,,0.01,,,,,", "f is missing"},
        LimitCase{"BothWidthAndImpedance", "9.8,0.025,,,0.01,50,10,,,", "both w and z"},
        LimitCase{"NeitherWidthNorImpedance", "9.8,0.025,,,,,10,,,", "neither w nor z"},
        LimitCase{"Letters", "9.8,abc,,,0.01,,10,,,", "h1 \"abc\" is not a number"},
        LimitCase{"TrailingText", "9.8,0.025mm,,,0.01,,10,,,", "h1 \"0.025mm\" is not a number"},
        LimitCase{"Infinity", "inf,0.025,,,0.01,,10,,,", "er \"inf\" is not a number"},
        LimitCase{"NotANumber", "9.8,0.025,,,nan,,10,,,", "w \"nan\" is not a number"},
        LimitCase{"TooLargeForSinglePrecision", "9.8,0.025,,,0.01,,1e39,,,",
                  "f \"1e39\" is too large for single precision"},
        LimitCase{"LargestFloatRoundedUp", "9.8,0.025,,,0.01,,3.4028236e38,,,",
                  "is too large for single precision"},
        LimitCase{"TooSmallForSinglePrecision", "9.8,0.025,,,0.01,,10,1e-50,,",
                  "tand \"1e-50\" is too small for single precision"},
        LimitCase{"TooSmallWrittenWithoutExponent",
                  "9.8,0.025,,,0.01,,10,0.000000000000000000000000000000000000000000000001,,",
                  "is too small for single precision"},
        LimitCase{"TooLargeWrittenAsAFraction", "9.8,0.025,,,0.01,,0.0001e43,,,",
                  "is too large for single precision"},
        LimitCase{"SubnormalIsANumber", "9.8,0.025,,,0.01,,10,1e-40,,", ""},
        LimitCase{"ControlCharacterInACellIsReplaced",
                  "9.8,0.0\x1b"
                  "25,,,0.01,,10,,,",
                  "h1 \"0.0?25\" is not a number"},
        LimitCase{"PlusSignAndBlanks", " +9.8 ,\t0.025,,,0.01,,10,,,", ""},
        LimitCase{"TwoSigns", "+-9.8,0.025,,,0.01,,10,,,", "er \"+-9.8\" is not a number"},
        LimitCase{"BlankAfterSign", "9.8,+ 0.025,,,0.01,,10,,,", "h1 \"+ 0.025\" is not a number"},
        LimitCase{"TwoProblemsAtOnce", "0.5,0.025,,,0.01,,-1,,,", "er 0.5 is below 1; f -1 GHz"},
        LimitCase{"TooFewCells", "9.8,0.025,0.25", "3 cells where the header has 10"},
        LimitCase{"TooManyCells", "9.8,0.025,,,0.01,,10,,,,", "11 cells where the header has 10"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(LineRow, DefaultsAreA1OunceCopperStripOfFiveMicroInchesOnALosslessSubstrate) {
  const LineRow row = read("er,h1,w,f", "9.8,0.025,0.01,10");
  ASSERT_EQ(row.problem, "");
  EXPECT_EQ(row.used[Input::t], 0.0014f);
  EXPECT_EQ(row.used[Input::tand], 0.0f);
  EXPECT_EQ(row.used[Input::sigma], 58000000.0f);
  EXPECT_EQ(row.used[Input::roughness], 5.0f);
  EXPECT_FALSE(row.used[Input::h2].has_value());  // no cover
  EXPECT_FALSE(row.used[Input::z].has_value());
}

TEST(LineRow, AStripWithoutThicknessHasNoConductivityOrRoughness) {
  const LineRow row = read("er,h1,t,w,f,sigma,roughness", "9.8,0.025,0,0.01,10,43e6,40");
  ASSERT_EQ(row.problem, "");
  // used as 0 (no conductor loss), shown as nothing
  EXPECT_EQ(row.used[Input::sigma], 0.0f);
  EXPECT_EQ(row.used[Input::roughness], 0.0f);
  EXPECT_FALSE(row.used.shownValue(Input::sigma).has_value());
  EXPECT_FALSE(row.used.shownValue(Input::roughness).has_value());
}

TEST(LineRow, ARowOfAnotherWidthShowsTheInputsItHasAndNoDefaults) {
  const LineRow row = read("er,h1,w,f,t", "9.8,0.025,x");
  EXPECT_EQ(row.problem, "3 cells where the header has 5; w \"x\" is not a number");
  EXPECT_EQ(row.used.shownValue(Input::er), 9.8f);
  EXPECT_EQ(row.used.shownValue(Input::h1), 0.025f);
  EXPECT_FALSE(row.used.shownValue(Input::w).has_value());
  EXPECT_FALSE(row.used.shownValue(Input::t).has_value());  // no default filled in
}

TEST(LineRow, MessagesGiveLengthsInTheRunsUnit) {
  // 0.0254 mm is 0.001 inch; a limit stays in inches, as the dialog sets it
  EXPECT_EQ(read("er,h1,t,w,f", "9.8,0.0254,0,1,10", LengthUnit::mm).problem,
            "h1 0.0254 mm is not above 0.001 inch");
  EXPECT_EQ(read("er,h1,h2,w,f", "9.8,20,10,0.4,10", LengthUnit::mil).problem,
            "h2 10 mil is below h1 20 mil; w 0.4 mil is below 0.0005 inch (the narrowest made)");
}

struct UnitCase {
  LengthUnit unit;
  const char* length;  // typed, in the unit
  double inches;       // the same length in inches
  float divisor;       // the one division that converts it
};

class LengthsInUnits : public ::testing::TestWithParam<UnitCase> {};

TEST_P(LengthsInUnits, BecomeInchesByOneSinglePrecisionDivision) {
  const UnitCase& c = GetParam();
  const std::string l = c.length;
  const LineRow row =
      read("er,h1,h2,t,w,f", "9.8," + l + "," + l + "," + l + "," + l + ",10", c.unit);
  ASSERT_EQ(row.problem, "");
  const float expected = std::stof(l) / c.divisor;
  for (Input input : {Input::h1, Input::h2, Input::t, Input::w}) {
    ASSERT_TRUE(row.used[input].has_value());
    EXPECT_EQ(*row.used[input], expected);
    EXPECT_NEAR(static_cast<double>(*row.used[input]), c.inches, c.inches * 1e-7);
    EXPECT_EQ(row.used.shownValue(input), std::stof(l));  // shown as read
  }
  EXPECT_EQ(row.used[Input::f], 10.0f);  // not a length
  EXPECT_EQ(row.used[Input::er], 9.8f);
}

INSTANTIATE_TEST_SUITE_P(Units, LengthsInUnits,
                         ::testing::Values(UnitCase{LengthUnit::inch, "0.025", 0.025, 1.0f},
                                           UnitCase{LengthUnit::mil, "25", 0.025, 1000.0f},
                                           UnitCase{LengthUnit::mm, "0.635", 0.025, 25.4f}));

TEST(LineRow, LimitsApplyToTheLengthInInches) {
  // 0.0254 mm is 0.001 inch, not above the limit; 0.03 mm is above it
  EXPECT_NE(read("er,h1,t,w,f", "9.8,0.0254,0,1,10", LengthUnit::mm).problem, "");
  EXPECT_EQ(read("er,h1,t,w,f", "9.8,0.03,0,1,10", LengthUnit::mm).problem, "");
}

TEST(CrossSectionOf, TakesTheDialogsUnitsAndNoCoverForNone) {
  RowInputs used;
  used.set(Input::er, 4.4f, 4.4f);
  used.set(Input::h1, 0.02f, 0.02f);
  used.set(Input::t, 0.0007f, 0.0007f);
  used.set(Input::w, 0.03f, 0.03f);
  used.set(Input::tand, 0.02f, 0.02f);
  used.set(Input::sigma, 43000000.0f, 43000000.0f);
  used.set(Input::roughness, 5.0f, 5.0f);
  CrossSection line = crossSectionOf(used);
  EXPECT_EQ(line.substrate.er, 4.4f);
  EXPECT_EQ(line.substrate.heightInch, 0.02f);
  EXPECT_EQ(line.strips.thicknessInch, 0.0007f);
  EXPECT_EQ(line.strips.baseWidthInch, 0.03f);
  EXPECT_EQ(line.strips.topWidthInch, 0.03f);
  EXPECT_EQ(line.substrate.lossTangent, 0.02f);
  EXPECT_EQ(line.metal.conductivitySPerM, 43000000.0f);
  // 5 micro-inches in metres
  EXPECT_NEAR(static_cast<double>(line.metal.roughnessM), 5 * 2.54e-8, 5 * 2.54e-8 * 1e-6);
  EXPECT_FALSE(line.coverHeightInch);
  EXPECT_FALSE(line.isPair());

  // a cover and a gap as given
  used.set(Input::h2, 0.1f, 0.1f);
  used.set(Input::s, 0.005f, 0.005f);
  line = crossSectionOf(used);
  EXPECT_EQ(line.coverHeightInch, 0.1f);
  EXPECT_EQ(line.strips.gapInch, 0.005f);
}

}  // namespace
}  // namespace veltramond::batch
