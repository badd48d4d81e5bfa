// Keeps the frequency limit of docs/accuracy.md's section "The field solver"
// true: the solver's quasi-static values stay within 1 % of the openEMS lines
// and pairs of tests/models/data up to the f·H the page states, quantity by
// quantity, and dispersion takes the effective dielectric constant beyond it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <variant>
#include <vector>

#include "models/data/csv_records.h"
#include "solver/field_solution.h"

namespace veltramond {
namespace {

constexpr double limitPct = 1.0;
constexpr double mmPerInch = 25.4;

// The highest f·H (GHz·mm) up to which each quantity stays within 1 %.
constexpr double singleEfLimit = 1.2;
constexpr double singleImpedanceLimit = 6.5;
constexpr double pairEfLimit = 1.2;
constexpr double pairImpedanceLimit = 3.0;

struct FullWaveRow {
  CrossSection section;
  double frequencyGhz;
  std::vector<double> values;  // ef and Z_PI; or ef even, ef odd, Zeven, Zodd
};

CrossSection openSection(float er, float heightInch, float wOverH) {
  CrossSection s;
  s.substrate = {er, 0.0f, heightInch};
  s.strips.baseWidthInch = wOverH * heightInch;
  s.strips.topWidthInch = s.strips.baseWidthInch;
  return s;
}

double percentOff(double solved, double reference) {
  return 100.0 * (solved / reference - 1.0);
}

double fTimesHmm(const FullWaveRow& r) {
  return r.frequencyGhz * double{r.section.substrate.heightInch} * mmPerInch;
}

TEST(FullWaveLimit, SingleLinesWithinOnePercentUpToTheStatedFH) {
  const auto rows = data::readCsvRecords<FullWaveRow>(
      "models/data/fullwave-microstrip.csv", [](const data::CsvRecord& c) {
        return FullWaveRow{openSection(c.number("er"), c.number("h_inch"), c.number("w_over_h")),
                           c.number("f_ghz"),
                           {c.number("eps_eff"), c.number("z_pi_ohm")}};
      });
  ASSERT_EQ(rows.size(), 144u);
  double largestTopEfOff = 0.0;
  SolvedMode mode;  // the static line of the rows of one line
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const FullWaveRow& r = rows[k];
    SCOPED_TRACE(::testing::Message()
                 << "Er " << r.section.substrate.er << ", W/H "
                 << r.section.strips.baseWidthInch / r.section.substrate.heightInch << ", f·H "
                 << fTimesHmm(r) << " GHz·mm");
    if (k == 0 || r.section.strips.baseWidthInch != rows[k - 1].section.strips.baseWidthInch ||
        r.section.substrate.er != rows[k - 1].section.substrate.er) {
      mode = *std::get<FieldSolution>(solveField(r.section, 1.0)).single;
    }
    const double efOff = percentOff(mode.effectiveEr, r.values[0]);
    const double zOff = percentOff(mode.impedanceOhm, r.values[1]);
    if (fTimesHmm(r) <= singleEfLimit) {
      EXPECT_LE(std::abs(efOff), limitPct);
    }
    if (fTimesHmm(r) <= singleImpedanceLimit) {
      EXPECT_LE(std::abs(zOff), limitPct);
    }
    if (r.section.substrate.er == 9.8f) largestTopEfOff = std::max(largestTopEfOff, -efOff);
  }
  // Dispersion: on Er 9.8 the static ef is far below the line's at the top.
  EXPECT_GT(largestTopEfOff, 5.0);
}

TEST(FullWaveLimit, PairsWithinOnePercentUpToTheStatedFH) {
  const auto rows = data::readCsvRecords<FullWaveRow>(
      "models/data/fullwave-coupled.csv", [](const data::CsvRecord& c) {
        CrossSection s = openSection(c.number("er"), c.number("h_inch"), c.number("w_over_h"));
        s.strips.gapInch = c.number("s_over_h") * c.number("h_inch");
        return FullWaveRow{s,
                           c.number("f_ghz"),
                           {c.number("eps_eff_even"), c.number("eps_eff_odd"),
                            c.number("z_even_ohm"), c.number("z_odd_ohm")}};
      });
  ASSERT_EQ(rows.size(), 48u);
  PairSolution pair;  // the static pair of the rows of one pair
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const FullWaveRow& r = rows[k];
    SCOPED_TRACE(::testing::Message()
                 << "Er " << r.section.substrate.er << ", f·H " << fTimesHmm(r) << " GHz·mm");
    if (k == 0 || r.section.substrate.er != rows[k - 1].section.substrate.er) {
      pair = *std::get<FieldSolution>(solveField(r.section, 1.0)).pair;
    }
    if (fTimesHmm(r) <= pairEfLimit) {
      EXPECT_LE(std::abs(percentOff(pair.even.effectiveEr, r.values[0])), limitPct);
      EXPECT_LE(std::abs(percentOff(pair.odd.effectiveEr, r.values[1])), limitPct);
    }
    if (fTimesHmm(r) <= pairImpedanceLimit) {
      EXPECT_LE(std::abs(percentOff(pair.even.impedanceOhm, r.values[2])), limitPct);
      EXPECT_LE(std::abs(percentOff(pair.odd.impedanceOhm, r.values[3])), limitPct);
    }
  }
}

}  // namespace
}  // namespace veltramond
