// Keeps the loss findings of docs/accuracy.md's section "The field solver"
// true, each against a result reached another way than the solver's own:
// - the resistance from the solved surface current against Wheeler's
//   incremental-inductance rule, the change of the solver's own air-line
//   impedance when every metal surface recedes, and against the same rule on
//   the closed-form air line, as it is derived (every surface once, the
//   effective dielectric constant);
// - the wide strip's resistance rising towards 2 Rs / W (its base and the
//   ground under it, each carrying the current uniformly);
// - the conductance against the slope of the effective dielectric constant
//   with Er (to first order in the loss tangent the two are one), and the
//   closed forms' filling factor (eff - 1)/(er - 1) a little above it.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

#include "models/line_losses.h"
#include "models/static_line.h"
#include "solver/field_solution.h"

namespace veltramond {
namespace {

constexpr double eta0 = 376.730313668;
constexpr double copperSPerM = 5.8e7;
constexpr double frequencyGhz = 1.0;
constexpr double metresPerInch = 0.0254;

double surfaceResistanceOhm() {
  const double mu0 = 4e-7 * std::numbers::pi;
  return std::sqrt(std::numbers::pi * frequencyGhz * 1e9 * mu0 / copperSPerM);
}

struct Strip {
  double er;
  double heightInch;
  double wOverH;
  double tOverH;
};

CrossSection sectionOf(const Strip& strip) {
  CrossSection s;
  s.substrate = {static_cast<float>(strip.er), 0.0f, static_cast<float>(strip.heightInch)};
  s.metal.conductivitySPerM = static_cast<float>(copperSPerM);
  s.strips.baseWidthInch = static_cast<float>(strip.wOverH * strip.heightInch);
  s.strips.topWidthInch = s.strips.baseWidthInch;
  s.strips.thicknessInch = static_cast<float>(strip.tOverH * strip.heightInch);
  return s;
}

SolvedMode solvedMode(const CrossSection& s, const FieldSolverOptions& options = {}) {
  const FieldOutcome outcome = solveField(s, frequencyGhz, options);
  EXPECT_TRUE(std::holds_alternative<FieldSolution>(outcome));
  return *std::get<FieldSolution>(outcome).single;
}

// The same refinements for every cross-section, so that nearby ones are
// solved on meshes of the same layout and their difference is smooth.
FieldSolverOptions fixedMesh() {
  FieldSolverOptions options;
  options.tolerancePct = 0.0;
  options.maxRefinements = 3;
  return options;
}

// Wheeler's rule on the solver's air line, ohm/inch: every surface recedes
// by dn, so H grows by 2 dn and T and W shrink by 2 dn;
// R = (Rs / eta0) dZair/dn.
double wheelerResistanceBySolver(const Strip& strip) {
  const double d = 1e-4 * strip.tOverH;  // dn / H
  const double grown = 1.0 + 2.0 * d;
  Strip air = strip;
  air.er = 1.0;
  Strip receded = air;
  receded.heightInch = strip.heightInch * grown;
  receded.wOverH = (strip.wOverH - 2.0 * d) / grown;
  receded.tOverH = (strip.tOverH - 2.0 * d) / grown;
  const double z0 = solvedMode(sectionOf(air), fixedMesh()).impedanceOhm;
  const double z1 = solvedMode(sectionOf(receded), fixedMesh()).impedanceOhm;
  return surfaceResistanceOhm() / eta0 * (z1 - z0) / (d * strip.heightInch);
}

// Wheeler's rule as derived, on the closed-form air line (single precision
// as the closed forms are): ohm/inch.
double wheelerResistanceByClosedForm(const Strip& strip) {
  const float h = static_cast<float>(strip.heightInch);
  const float w = static_cast<float>(strip.wOverH * strip.heightInch);
  const float t = static_cast<float>(strip.tOverH * strip.heightInch);
  const auto air = [](float height, float thickness, float width) {
    CrossSection line;
    line.substrate.heightInch = height;
    line.strips = rectangularStrips(width, thickness);
    return double{staticLine(line).impedanceOhm};
  };
  const float dn = 1e-4f * h;
  const double z = air(h, t, w);
  const double dz = (air(h + 2.0f * dn, t, w) - z) + (air(h, t - 2.0f * dn, w) - z) +
                    (air(h, t, w - 2.0f * dn) - z);
  return surfaceResistanceOhm() / eta0 * dz / double{dn};
}

double percentOff(double value, double reference) {
  return 100.0 * (value / reference - 1.0);
}

// Two 50 ohm lines on 1-oz and half-oz copper, and strips of the wide-strip
// study.
class WheelerRule : public testing::TestWithParam<Strip> {};

TEST_P(WheelerRule, SolvedResistanceMatchesTheRuleOnTheSolversOwnAirLine) {
  const Strip strip = GetParam();
  const SolvedMode mode = solvedMode(sectionOf(strip));
  ASSERT_TRUE(mode.resistanceOhmPerInch.has_value());
  EXPECT_LE(std::abs(percentOff(*mode.resistanceOhmPerInch, wheelerResistanceBySolver(strip))),
            2.5);
}

TEST_P(WheelerRule, SolvedResistanceMatchesTheRuleOnTheClosedFormAirLine) {
  const Strip strip = GetParam();
  const SolvedMode mode = solvedMode(sectionOf(strip));
  EXPECT_LE(std::abs(percentOff(*mode.resistanceOhmPerInch, wheelerResistanceByClosedForm(strip))),
            2.5);
}

INSTANTIATE_TEST_SUITE_P(Strips, WheelerRule,
                         testing::Values(Strip{4.4, 0.0625, 1.885, 0.0224},
                                         Strip{9.8, 0.025, 0.9419, 0.028},
                                         Strip{1.0, 0.01, 0.5, 0.1}, Strip{1.0, 0.01, 5.0, 0.02}));

// The reports' conductor loss keeps its formula; the page states how far it
// lies above the field solution on the two 50 ohm lines: 1.84 and 2.15 times.
TEST(ReportsConductorLoss, LiesNearlyTwiceAboveTheFieldSolution) {
  for (const Strip& strip : {Strip{4.4, 0.0625, 1.885, 0.0224}, Strip{9.8, 0.025, 0.9419, 0.028}}) {
    SCOPED_TRACE(::testing::Message() << "Er " << strip.er);
    const CrossSection s = sectionOf(strip);
    const SolvedMode mode = solvedMode(s);
    CrossSection smooth = s;
    smooth.metal.roughnessM = 0.0f;
    smooth.substrate.lossTangent = 0.0f;
    const float ef = staticLine(smooth).effectiveEr;
    const LineLosses reports = lineLosses(smooth, static_cast<float>(frequencyGhz), ef);
    const double ratio = double{reports.conductorDbPerInch} / *mode.conductorDbPerInch;
    EXPECT_GT(ratio, 1.75);
    EXPECT_LT(ratio, 2.25);
  }
}

// R W / Rs of a strip on a thin substrate: 1.22 at W/H 2, 1.56 at 10, 1.83
// at 50, rising towards the limit 2.
TEST(WideStripLimit, ResistanceRisesTowardsTwiceRsOverW) {
  double previous = 0.0;
  for (const double wOverH : {2.0, 10.0, 50.0}) {
    const Strip strip{1.0, 0.01, wOverH, 0.02};
    const SolvedMode mode = solvedMode(sectionOf(strip));
    const double widthM = wOverH * strip.heightInch * metresPerInch;
    const double normalised =
        *mode.resistanceOhmPerInch / metresPerInch * widthM / surfaceResistanceOhm();
    SCOPED_TRACE(::testing::Message() << "W/H " << wOverH << ": R W / Rs " << normalised);
    EXPECT_GT(normalised, previous);
    EXPECT_LT(normalised, 2.0);
    previous = normalised;
  }
  EXPECT_GT(previous, 1.75);
}

// G = omega tan(d) er dC/der: the energy share the solver reports equals
// er (d ef / d er) / ef, and the filling factor er q / ef, q = (ef - 1)/(er - 1),
// lies 0.3 % to 1.2 % above it.
class Conductance : public testing::TestWithParam<Strip> {};

TEST_P(Conductance, IsTheSlopeOfTheEffectiveDielectricConstant) {
  const Strip strip = GetParam();
  Strip lower = strip;
  lower.er = 0.995 * strip.er;
  Strip higher = strip;
  higher.er = 1.005 * strip.er;
  CrossSection s = sectionOf(strip);
  s.substrate.lossTangent = 0.01f;
  s.metal.conductivitySPerM = 0.0f;
  const SolvedMode mode = solvedMode(s, fixedMesh());
  const double slope = (solvedMode(sectionOf(higher), fixedMesh()).effectiveEr -
                        solvedMode(sectionOf(lower), fixedMesh()).effectiveEr) /
                       (higher.er - lower.er);
  const double share = strip.er * slope / mode.effectiveEr;
  EXPECT_NEAR(mode.substrateFilling, share, 1e-4 * share);
  const double omega = 2.0 * std::numbers::pi * frequencyGhz * 1e9;
  const double energyShareConductance =
      omega * 0.01 * mode.capacitancePfPerInch * 1e-12 * mode.substrateFilling;
  EXPECT_NEAR(mode.conductanceSPerInch, energyShareConductance, 1e-6 * energyShareConductance);
  const double q = (mode.effectiveEr - 1.0) / (strip.er - 1.0);
  const double fillingFactorOff = percentOff(strip.er * q / mode.effectiveEr, share);
  EXPECT_GT(fillingFactorOff, 0.3);
  EXPECT_LT(fillingFactorOff, 1.2);
}

INSTANTIATE_TEST_SUITE_P(Strips, Conductance,
                         testing::Values(Strip{2.2, 0.01, 1.0, 0.0}, Strip{4.4, 0.01, 0.2, 0.0},
                                         Strip{9.8, 0.01, 5.0, 0.0}));

}  // namespace
}  // namespace veltramond
