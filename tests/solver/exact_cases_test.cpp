// The solver against cross-sections whose impedances are known exactly or
// to a stated 0.01-0.03 %: strips without thickness in air, between two
// plates (Cohn's conformal-mapping results) and over a ground plane
// (Hammerstad and Jensen's Z01). The complete elliptic integrals come from
// the arithmetic-geometric mean, independently of the solver.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <variant>

#include "solver/field_solution.h"

namespace veltramond {
namespace {

constexpr double eta0 = 376.730313668;
constexpr double pi = std::numbers::pi;
constexpr double h = 0.01;  // inch

// K(k) = pi / (2 AGM(1, k')).
double ellipticK(double k) {
  double a = 1.0;
  double b = std::sqrt(1.0 - k * k);
  while (std::abs(a - b) > 1e-15 * a) {
    const double mean = 0.5 * (a + b);
    b = std::sqrt(a * b);
    a = mean;
  }
  return pi / (2.0 * a);
}

// Between plates b apart, in air, a strip of modulus k has Z = (eta0/4) K(k')/K(k).
double strip(double k) {
  return eta0 / 4.0 * ellipticK(std::sqrt(1.0 - k * k)) / ellipticK(k);
}

CrossSection airBox(double widthOverH, bool covered) {
  CrossSection s;
  s.substrate = {1.0f, 0.0f, static_cast<float>(h)};
  if (covered) s.coverHeightInch = static_cast<float>(h);  // plates 2h apart, the strip midway
  s.strips.baseWidthInch = static_cast<float>(widthOverH * h);
  s.strips.topWidthInch = s.strips.baseWidthInch;
  return s;
}

FieldSolution solved(const CrossSection& s) {
  const FieldOutcome outcome = solveField(s, 1.0);
  EXPECT_TRUE(std::holds_alternative<FieldSolution>(outcome));
  return std::get<FieldSolution>(outcome);
}

// The width as float rounds it; the exact formulas take the rounded width.
double widthOverH(const CrossSection& s) {
  return double{s.strips.baseWidthInch} / h;
}

void expectWithin(double solvedOhm, double uncertaintyPct, double exactOhm) {
  EXPECT_NEAR(solvedOhm, exactOhm, 5e-4 * exactOhm);
  // The error estimate bounds the actual error.
  EXPECT_LE(100.0 * std::abs(solvedOhm / exactOhm - 1.0), std::max(uncertaintyPct, 0.005));
}

class Stripline : public testing::TestWithParam<double> {};

TEST_P(Stripline, MatchesCohnsExactImpedance) {
  const CrossSection s = airBox(GetParam(), true);
  const double b = 2.0 * h;
  const double w = widthOverH(s) * h;
  const double exact = strip(std::tanh(pi * w / (2.0 * b)));
  const SolvedMode mode = *solved(s).single;
  expectWithin(mode.impedanceOhm, mode.impedanceUncertaintyPct, exact);
  EXPECT_NEAR(mode.effectiveEr, 1.0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(WidthOverH, Stripline,
                         testing::Values(0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0));

struct PairCase {
  double widthOverH;
  double gapOverH;
};

class CoupledStripline : public testing::TestWithParam<PairCase> {};

TEST_P(CoupledStripline, MatchesCohnsEvenAndOddImpedances) {
  CrossSection s = airBox(GetParam().widthOverH, true);
  s.strips.gapInch = static_cast<float>(GetParam().gapOverH * h);
  const double b = 2.0 * h;
  const double w = widthOverH(s) * h;
  const double g = double{*s.strips.gapInch};
  const double kEven = std::tanh(pi * w / (2.0 * b)) * std::tanh(pi * (w + g) / (2.0 * b));
  const double kOdd = std::tanh(pi * w / (2.0 * b)) / std::tanh(pi * (w + g) / (2.0 * b));
  const PairSolution pair = *solved(s).pair;
  expectWithin(pair.even.impedanceOhm, pair.even.impedanceUncertaintyPct, strip(kEven));
  expectWithin(pair.odd.impedanceOhm, pair.odd.impedanceUncertaintyPct, strip(kOdd));
}

INSTANTIATE_TEST_SUITE_P(GapOverH, CoupledStripline,
                         testing::Values(PairCase{1.0, 0.05}, PairCase{1.0, 0.1},
                                         PairCase{1.0, 0.3}, PairCase{1.0, 1.0}, PairCase{1.0, 2.0},
                                         PairCase{1.0, 5.0}, PairCase{0.2, 0.05},
                                         PairCase{0.2, 1.0}, PairCase{5.0, 0.05},
                                         PairCase{5.0, 0.5}));

// Hammerstad and Jensen's impedance of a strip without thickness over a
// ground plane in air, accurate to 0.01 % for u <= 1 and 0.03 % to u = 1000.
double hammerstadJensenZ01(double u) {
  const double f = 6.0 + (2.0 * pi - 6.0) * std::exp(-std::pow(30.666 / u, 0.7528));
  return eta0 / (2.0 * pi) * std::log(f / u + std::sqrt(1.0 + 4.0 / (u * u)));
}

class AirMicrostrip : public testing::TestWithParam<double> {};

TEST_P(AirMicrostrip, MatchesHammerstadJensenZ01) {
  const CrossSection s = airBox(GetParam(), false);
  const double exact = hammerstadJensenZ01(widthOverH(s));
  const SolvedMode mode = *solved(s).single;
  EXPECT_NEAR(mode.impedanceOhm, exact, 5e-4 * exact);
  // Within the formula's own accuracy and the solver's estimate.
  EXPECT_LE(100.0 * std::abs(mode.impedanceOhm / exact - 1.0), 0.03 + mode.impedanceUncertaintyPct);
}

INSTANTIATE_TEST_SUITE_P(WidthOverH, AirMicrostrip,
                         testing::Values(0.1, 0.2, 0.5, 1.0, 2.0, 5.0, 10.0));

}  // namespace
}  // namespace veltramond
