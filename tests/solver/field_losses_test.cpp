// The solver's losses against independent computations: the resistance
// from the solved surface current against Wheeler's incremental-inductance
// rule (the inductance's change when every metal wall recedes, from the
// solver's own inductance of the receded line), and the stored-energy
// shares behind the conductance against finite differences of the
// capacitance and Hammerstad and Jensen's effective dielectric constant.
#include <gtest/gtest.h>

#include <cmath>
#include <variant>
#include <vector>

#include "models/surface_resistance.h"
#include "solver/field_solution.h"

namespace veltramond {
namespace {

constexpr float mil = 0.001f;
constexpr double milInch = 0.001;
constexpr double mu0HPerM = 1.25663706212e-6;
constexpr double metresPerInch = 0.0254;

CrossSection thickLine() {
  CrossSection s;
  s.substrate = {4.2f, 0.02f, 4.0f * mil};
  s.metal = {5.8e7f, 0.0f};
  s.strips.baseWidthInch = 6.0f * mil;
  s.strips.topWidthInch = 6.0f * mil;
  s.strips.thicknessInch = 1.4f * mil;
  return s;
}

FieldSolution solved(const CrossSection& s, double fGhz = 1.0, int refinements = -1) {
  FieldSolverOptions options;
  if (refinements >= 0) {  // a fixed mesh
    options.tolerancePct = 0.0;
    options.maxRefinements = refinements;
  }
  return std::get<FieldSolution>(solveField(s, fGhz, options));
}

std::vector<SolvedMode> modes(const FieldSolution& f) {
  if (f.single) return {*f.single};
  return {f.pair->even, f.pair->odd};
}

// Every metal surface moved back into its metal by `depth` inch: the
// ground down, the cover up, the strips thinner and narrower.
CrossSection receded(const CrossSection& s, double depth) {
  CrossSection r = s;
  const auto moved = [depth](float x, double times) {
    return static_cast<float>(double{x} + times * depth);
  };
  r.substrate.heightInch = moved(s.substrate.heightInch, 2.0);
  r.strips.thicknessInch = moved(s.strips.thicknessInch, -2.0);
  r.strips.baseWidthInch = moved(s.strips.baseWidthInch, -2.0);
  r.strips.topWidthInch = r.strips.baseWidthInch;
  if (s.strips.gapInch) r.strips.gapInch = moved(*s.strips.gapInch, 2.0);
  return r;  // the cover stays as far above the strips' base
}

TEST(FieldResistance, FollowsWheelersIncrementalInductanceRule) {
  for (bool pair : {false, true}) {
    const bool covered = pair;
    {
      SCOPED_TRACE(pair ? "covered pair" : "single");
      CrossSection s = thickLine();
      if (pair) s.strips.gapInch = 3.0f * mil;
      if (covered) s.coverHeightInch = 5.0f * mil;
      const double depth = 0.02 * milInch;
      const std::vector<SolvedMode> line = modes(solved(s));
      const std::vector<SolvedMode> out = modes(solved(receded(s, depth), 1.0, 2));
      const std::vector<SolvedMode> in = modes(solved(receded(s, -depth), 1.0, 2));
      const double rs = roughSurfaceResistance(1.0f, s.metal.conductivitySPerM, 0.0f);
      for (std::size_t k = 0; k < line.size(); ++k) {
        // R = (Rs / mu0) dL/dn
        const double slopeHPerM2 = (out[k].inductanceNhPerInch - in[k].inductanceNhPerInch) * 1e-9 /
                                   metresPerInch / (2.0 * depth * metresPerInch);
        const double wheelerOhmPerInch = rs / mu0HPerM * slopeHPerM2 * metresPerInch;
        EXPECT_NEAR(*line[k].resistanceOhmPerInch, wheelerOhmPerInch, 0.015 * wheelerOhmPerInch);
        EXPECT_NEAR(
            *line[k].conductorDbPerInch,
            20.0 / std::log(10.0) * 0.5 * *line[k].resistanceOhmPerInch / line[k].impedanceOhm,
            1e-9);
      }
    }
  }
}

// A strip wide against its height carries its current on its base and the
// ground under it: R W / Rs tends to 2 from below.
TEST(FieldResistance, TendsToTheParallelPlateLimitOfAWideStrip) {
  double previousGap = 2.0;
  for (double widthOverH : {10.0, 30.0, 100.0}) {
    CrossSection s = thickLine();
    s.substrate = {1.0f, 0.0f, mil};
    s.strips.baseWidthInch = static_cast<float>(widthOverH) * mil;
    s.strips.topWidthInch = s.strips.baseWidthInch;
    s.strips.thicknessInch = 0.05f * mil;
    const double rs = roughSurfaceResistance(1.0f, s.metal.conductivitySPerM, 0.0f);
    const double ratio =
        *solved(s).single->resistanceOhmPerInch * double{s.strips.baseWidthInch} / rs;
    EXPECT_LT(ratio, 2.0);
    EXPECT_LT(2.0 - ratio, previousGap);
    previousGap = 2.0 - ratio;
  }
  EXPECT_LT(previousGap, 0.15);
}

TEST(FieldResistance, NoneForAStripWithoutThicknessOrWithoutConductivity) {
  CrossSection s = thickLine();
  s.strips.thicknessInch = 0.0f;
  EXPECT_FALSE(solved(s).single->resistanceOhmPerInch);
  EXPECT_FALSE(solved(s).single->conductorDbPerInch);
  s = thickLine();
  s.metal.conductivitySPerM = 0.0f;
  EXPECT_FALSE(solved(s).single->resistanceOhmPerInch);
}

// er dC/der over C, the share of the stored energy, by central
// differences of the solved capacitance on a fixed mesh.
TEST(FieldConductance, EnergySharesAreTheCapacitancesSlopes) {
  CrossSection s = thickLine();
  s.strips.topWidthInch = 5.0f * mil;
  s.strips.gapInch = 2.0f * mil;  // the mask fills the gap
  s.mask = SolderMask{0.5f * mil, 1.0f * mil, 3.5f, 0.025f};
  const std::vector<SolvedMode> base = modes(solved(s, 1.0, 1));
  const float step = 1e-3f;
  const auto capacitances = [&](bool ofMask, float er) {
    CrossSection t = s;
    (ofMask ? t.mask->er : t.substrate.er) = er;
    return modes(solved(t, 1.0, 1));
  };
  for (bool ofMask : {false, true}) {
    const float er = ofMask ? s.mask->er : s.substrate.er;
    const std::vector<SolvedMode> up = capacitances(ofMask, er + step);
    const std::vector<SolvedMode> down = capacitances(ofMask, er - step);
    for (std::size_t k = 0; k < base.size(); ++k) {
      const double slope = (up[k].capacitancePfPerInch - down[k].capacitancePfPerInch) /
                           (double{er + step} - double{er - step});
      const double share = double{er} * slope / base[k].capacitancePfPerInch;
      EXPECT_NEAR(ofMask ? base[k].maskFilling : base[k].substrateFilling, share, 1e-6);
    }
  }
  // The shares and the loss tangents make the conductance:
  // G = omega C (q_substrate tand_substrate + q_mask tand_mask).
  const double omega = 2.0 * 3.14159265358979 * 1e9;
  for (const SolvedMode& m : base) {
    const double g = omega * m.capacitancePfPerInch * 1e-12 *
                     (m.substrateFilling * 0.02 + m.maskFilling * 0.025);
    EXPECT_NEAR(m.conductanceSPerInch, g, 1e-6 * g);
  }
}

// Hammerstad and Jensen's effective dielectric constant (accurate to
// 0.2 %) gives the substrate's share of a thin microstrip's energy as
// er d(eeff)/d(er) / eeff.
double hammerstadJensenEeff(double u, double er) {
  const double a =
      1.0 + std::log((std::pow(u, 4) + std::pow(u / 52.0, 2)) / (std::pow(u, 4) + 0.432)) / 49.0 +
      std::log(1.0 + std::pow(u / 18.1, 3)) / 18.7;
  const double b = 0.564 * std::pow((er - 0.9) / (er + 3.0), 0.053);
  return (er + 1.0) / 2.0 + (er - 1.0) / 2.0 * std::pow(1.0 + 10.0 / u, -a * b);
}

TEST(FieldConductance, SubstrateShareMatchesHammerstadJensen) {
  for (double u : {0.3, 1.0, 3.0}) {
    for (double er : {2.2, 4.4, 9.8}) {
      CrossSection s = thickLine();
      s.substrate.er = static_cast<float>(er);
      s.strips.thicknessInch = 0.0f;
      s.strips.baseWidthInch = static_cast<float>(u) * s.substrate.heightInch;
      const double w = double{s.strips.baseWidthInch} / double{s.substrate.heightInch};
      const double eeff = hammerstadJensenEeff(w, er);
      const double h = 1e-4;
      const double share =
          er * (hammerstadJensenEeff(w, er + h) - hammerstadJensenEeff(w, er - h)) / (2 * h) / eeff;
      const SolvedMode m = *solved(s).single;
      EXPECT_NEAR(m.effectiveEr, eeff, 0.002 * eeff) << "u " << u << " er " << er;
      EXPECT_NEAR(m.substrateFilling, share, 0.005 * share) << "u " << u << " er " << er;
    }
  }
}

}  // namespace
}  // namespace veltramond
