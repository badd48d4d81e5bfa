// Keeps docs/accuracy.md's section "The field solver" true: the solver agrees
// with every atlc cross-section of tests/models/data within the reference's
// own uncertainty plus 0.3 %, impedances and effective dielectric constants,
// single strips and both modes of pairs. atlc's boxes have side walls 10 H
// beyond the outer strip edges, which the solver's open cross-section lacks:
// the margin holds that (0.1 % to 0.25 % on the wide strips' and the even
// modes' impedances).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>
#include <vector>

#include "models/data/csv_records.h"
#include "solver/field_solution.h"
#include "solver/reference_band.h"

namespace veltramond {
namespace {

constexpr float heightInch = 0.01f;

// One solved value of a reference and its stated uncertainty.
struct Reference {
  const char* name;
  double value;
  double uncertaintyPct;
};

void expectAgreement(double solved, const Reference& ref) {
  const double offPct = 100.0 * (solved / ref.value - 1.0);
  EXPECT_LE(std::abs(offPct), ref.uncertaintyPct + referenceMarginPct)
      << ref.name << ": solver " << solved << ", atlc " << ref.value << " ± " << ref.uncertaintyPct
      << " %";
}

CrossSection zeroThickness(float er, float wOverH, float coverOverH) {
  CrossSection s;
  s.substrate = {er, 0.0f, heightInch};
  s.coverHeightInch = coverOverH * heightInch;
  s.strips.baseWidthInch = wOverH * heightInch;
  s.strips.topWidthInch = s.strips.baseWidthInch;
  return s;
}

FieldSolution solved(const CrossSection& s) {
  const FieldOutcome outcome = solveField(s, 1.0);
  EXPECT_TRUE(std::holds_alternative<FieldSolution>(outcome));
  return std::get<FieldSolution>(outcome);
}

struct SingleLine {
  CrossSection section;
  Reference zo;
  Reference ef;
};

TEST(AtlcAgreement, SingleStripsWithinTheirUncertaintyAndMargin) {
  const auto lines = data::readCsvRecords<SingleLine>(
      "models/data/field-solver-microstrip.csv", [](const data::CsvRecord& c) {
        return SingleLine{
            zeroThickness(c.number("er"), c.number("w_over_h"), c.number("cover_gap_over_h")),
            {"Zo", c.number("z0_ohm"), c.number("z0_uncert_pct")},
            {"ef", c.number("eps_eff"), c.number("eps_eff_uncert_pct")}};
      });
  ASSERT_EQ(lines.size(), 24u);
  for (const SingleLine& line : lines) {
    const float er = line.section.substrate.er;
    const float wOverH = line.section.strips.baseWidthInch / heightInch;
    SCOPED_TRACE(::testing::Message() << "Er " << er << ", W/H " << wOverH << ", cover "
                                      << *line.section.coverHeightInch / heightInch << " H");
    const SolvedMode mode = *solved(line.section).single;
    if (er == 4.4f && std::round(wOverH) == 10.0f) {
      // The data's one odd point (the page's "Checking the data with atlc"):
      // its Zo and ef fall outside; the solver sides with the line redone
      // by hand on atlc, 14.653 to 14.662 ohm and ef 3.835 to 3.838.
      expectAgreement(mode.impedanceOhm, {"Zo, redone", 14.6575, 0.03});
      expectAgreement(mode.effectiveEr, {"ef, redone", 3.8365, 0.04});
      continue;
    }
    expectAgreement(mode.impedanceOhm, line.zo);
    expectAgreement(mode.effectiveEr, line.ef);
  }
}

struct SolvedPair {
  CrossSection section;
  Reference zEven;
  Reference zOdd;
  Reference efEven;
  Reference efOdd;
};

TEST(AtlcAgreement, PairsWithinTheirUncertaintyAndMargin) {
  constexpr float coverOverH = 20.0f;  // the pairs' box
  const auto pairs = data::readCsvRecords<SolvedPair>(
      "models/data/field-solver-coupled.csv", [](const data::CsvRecord& c) {
        CrossSection s = zeroThickness(c.number("er"), c.number("w_over_h"), coverOverH);
        s.strips.gapInch = c.number("s_over_h") * heightInch;
        return SolvedPair{
            s,
            {"Zeven", c.number("z_even_ohm"), c.number("z_even_uncert_pct")},
            {"Zodd", c.number("z_odd_ohm"), c.number("z_odd_uncert_pct")},
            {"ef even", c.number("eps_eff_even"), c.number("eps_eff_even_uncert_pct")},
            {"ef odd", c.number("eps_eff_odd"), c.number("eps_eff_odd_uncert_pct")}};
      });
  ASSERT_EQ(pairs.size(), 27u);
  for (const SolvedPair& p : pairs) {
    SCOPED_TRACE(::testing::Message() << "Er " << p.section.substrate.er << ", W/H "
                                      << p.section.strips.baseWidthInch / heightInch << ", S/H "
                                      << *p.section.strips.gapInch / heightInch);
    const PairSolution pair = *solved(p.section).pair;
    expectAgreement(pair.even.impedanceOhm, p.zEven);
    expectAgreement(pair.odd.impedanceOhm, p.zOdd);
    expectAgreement(pair.even.effectiveEr, p.efEven);
    expectAgreement(pair.odd.effectiveEr, p.efOdd);
  }
}

}  // namespace
}  // namespace veltramond
