// Keeps docs/accuracy.md's section "Lines as built" true: the solver agrees
// with every line of the atlc set of thick, trapezoidal and coated strips and
// pairs (tests/models/data/field-solver-built.csv) within the row's own
// uncertainty plus 0.3 %, impedance and effective dielectric constant, open
// and under a cover, single lines and both modes of pairs.
//
// Under a solder mask atlc's answer is not the line's: in the very box atlc
// solves, finite elements of the same cross-section give what the solver
// gives, and atlc's ef stays up to 2 % high on every grid (the page says how
// this was found). There the reference is the finite-element solution
// (field-solver-built-fem.csv, docs/tools/fem_built_lines.py), held to its
// uncertainty plus 0.1 %.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "models/data/csv_records.h"
#include "solver/field_solution.h"
#include "solver/reference_band.h"

namespace veltramond {
namespace {

constexpr double finiteElementMarginPct = 0.1;
constexpr float inchPerMil = 0.001f;

// One solved mode of a reference line: which line and mode, its impedance
// and effective dielectric constant, each with its uncertainty (percent).
struct BuiltLine {
  std::string name;  // case, mode, cover
  CrossSection section;
  std::string mode;  // single, even or odd
  double zOhm;
  double zUncertaintyPct;
  double effectiveEr;
  double effectiveErUncertaintyPct;
};

std::string lineName(const data::CsvRecord& c) {
  const std::string cover = c.text("cover_mil");
  return c.text("case") + " " + c.text("mode") + (cover.empty() ? ", open" : ", cover " + cover);
}

CrossSection sectionOf(const data::CsvRecord& c) {
  CrossSection s;
  s.substrate = {c.number("er"), 0.0f, c.number("h_mil") * inchPerMil};
  if (const auto cover = c.optionalNumber("cover_mil")) s.coverHeightInch = *cover * inchPerMil;
  s.strips.baseWidthInch = c.number("w_mil") * inchPerMil;
  s.strips.topWidthInch = c.number("w_top_mil") * inchPerMil;
  s.strips.thicknessInch = c.number("t_mil") * inchPerMil;
  if (const auto gap = c.optionalNumber("s_mil")) s.strips.gapInch = *gap * inchPerMil;
  const float maskT = c.number("mask_t_mil");
  const float maskTStrip = c.number("mask_t_strip_mil");
  if (maskT > 0.0f || maskTStrip > 0.0f) {
    s.mask = SolderMask{maskT * inchPerMil, maskTStrip * inchPerMil, c.number("mask_er"), 0.0f};
  }
  return s;
}

BuiltLine referenceOf(const data::CsvRecord& c, const CrossSection& section) {
  return {lineName(c),
          section,
          c.text("mode"),
          c.number("z_ohm"),
          c.number("z_uncert_pct"),
          c.number("eps_eff"),
          c.number("eps_eff_uncert_pct")};
}

std::vector<BuiltLine> atlcLines() {
  return data::readCsvRecords<BuiltLine>(
      "models/data/field-solver-built.csv",
      [](const data::CsvRecord& c) { return referenceOf(c, sectionOf(c)); });
}

// The finite-element rows, each given the cross-section of the atlc row of
// the same line.
std::vector<BuiltLine> finiteElementLines(const std::vector<BuiltLine>& atlc) {
  std::map<std::string, CrossSection> sections;
  for (const BuiltLine& line : atlc) sections.emplace(line.name, line.section);
  return data::readCsvRecords<BuiltLine>(
      "models/data/field-solver-built-fem.csv",
      [&sections](const data::CsvRecord& c) { return referenceOf(c, sections.at(lineName(c))); });
}

// The solved modes of the lines of one table, each cross-section (a case
// under its cover, or open) solved once for all its modes.
class SolvedLines {
 public:
  SolvedMode mode(const BuiltLine& line) {
    const std::string key =
        line.name.substr(0, line.name.find(' ')) + line.name.substr(line.name.find(','));
    auto at = solved_.find(key);
    if (at == solved_.end()) {
      const FieldOutcome outcome = solveField(line.section, 1.0);
      EXPECT_TRUE(std::holds_alternative<FieldSolution>(outcome)) << line.name;
      at = solved_.emplace(key, std::get<FieldSolution>(outcome)).first;
    }
    const FieldSolution& s = at->second;
    if (line.mode == "single") return *s.single;
    return line.mode == "even" ? s.pair->even : s.pair->odd;
  }

 private:
  std::map<std::string, FieldSolution> solved_;
};

void expectWithin(const SolvedMode& mode, const BuiltLine& ref, double marginPct) {
  const double zOffPct = 100.0 * (mode.impedanceOhm / ref.zOhm - 1.0);
  const double efOffPct = 100.0 * (mode.effectiveEr / ref.effectiveEr - 1.0);
  EXPECT_LE(std::abs(zOffPct), ref.zUncertaintyPct + marginPct)
      << ref.name << ": Z solver " << mode.impedanceOhm << ", reference " << ref.zOhm << " ± "
      << ref.zUncertaintyPct << " %";
  EXPECT_LE(std::abs(efOffPct), ref.effectiveErUncertaintyPct + marginPct)
      << ref.name << ": ef solver " << mode.effectiveEr << ", reference " << ref.effectiveEr
      << " ± " << ref.effectiveErUncertaintyPct << " %";
}

TEST(BuiltLinesAgreement, BareLinesWithinAtlcUncertaintyAndMargin) {
  const std::vector<BuiltLine> lines = atlcLines();
  ASSERT_EQ(lines.size(), 41u);
  SolvedLines solved;
  int bare = 0;
  for (const BuiltLine& line : lines) {
    if (line.section.mask) continue;
    ++bare;
    expectWithin(solved.mode(line), line, referenceMarginPct);
  }
  EXPECT_EQ(bare, 23);  // thick, trapezoidal and covered strips, and the bare pairs
}

TEST(BuiltLinesAgreement, CoatedLinesWithinFiniteElementUncertaintyAndMargin) {
  const std::vector<BuiltLine> atlc = atlcLines();
  const std::vector<BuiltLine> lines = finiteElementLines(atlc);
  int coated = 0;
  for (const BuiltLine& line : atlc) coated += line.section.mask ? 1 : 0;
  ASSERT_EQ(lines.size(), static_cast<std::size_t>(coated));  // every coated atlc row
  SolvedLines solved;
  for (const BuiltLine& line : lines) {
    ASSERT_TRUE(line.section.mask) << line.name;
    expectWithin(solved.mode(line), line, finiteElementMarginPct);
  }
}

}  // namespace
}  // namespace veltramond
