// Solves cross-sections given as CSV on standard input with the field solver
// and prints, beside each solution, what the closed forms give for the same
// line, for the accuracy page's tables and figures (docs/field_solver_plot.py).
//
// Two conductor losses are given for the closed forms: the reports' own
// (lineLosses, pairLosses) and Wheeler's incremental-inductance rule as it is
// derived, on the same closed-form air line: every metal surface recedes by
// dn, which raises H by 2 dn (the ground and the strip's base), lowers T by
// 2 dn (base and top) and W by 2 dn (both sides); the series resistance is
// R = (Rs / eta0) dZair/dn and the attenuation R / (2 Z0), so
//   ac = sqrt(ef) Rs / (2 eta0) (1/Zair) dZair/dn.
// A strip without thickness has no thickness term (its slope diverges).
//
// Input: a header naming the columns, then one cross-section per line. Every
// length but h_inch is in units of the substrate height H; a column left out
// or empty takes its default:
//
//   er, h_inch (0.01), tand (0), w_over_h, w_top_over_h (w_over_h),
//   t_over_h (0), s_over_h (none: a single strip), cover_over_h (none: open
//   above; the cover's height above the substrate), mask_t_over_h (none: no
//   mask), mask_t_strip_over_h (mask_t_over_h), mask_er (1), mask_tand (0),
//   sigma (0: no conductor loss, S/m), roughness_m (0), f_ghz (1)
//
// Output: the input columns as given, then the solver's columns
//
//   single strip: z, z_uncert_pct, ef, r_ohm_per_inch, g_s_per_inch,
//                 ac_db_per_inch, ad_db_per_inch, substrate_filling
//   pair: the same for the even mode (suffix _e) and the odd mode (_o)
//
// and panels, refinements, converged, solve_ms; then the closed forms' columns,
// each prefixed cf_: the single strip's staticLine (the base width, the cover
// or none, the mask ignored) and lineLosses'
// conductor loss; for a pair the open pair of pairModesAt and pairLosses'
// conductor loss of each mode. A refused cross-section prints its fault in
// place of the solver's columns.
//
// With the argument `--refinements N` every row is solved on the same N
// refinements of its mesh instead of until the solver's tolerance: nearby
// cross-sections then share their meshes' layout, and differences between
// them (a derivative by finite differences) carry no jump of refinement.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <iomanip>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "models/line_losses.h"
#include "models/pair_analysis.h"
#include "models/static_line.h"
#include "models/surface_resistance.h"
#include "solver/field_solution.h"

namespace {

using veltramond::CrossSection;

std::vector<std::string> splitCells(const std::string& line) {
  std::vector<std::string> cells;
  std::istringstream row(line);
  for (std::string cell; std::getline(row, cell, ',');) cells.push_back(cell);
  if (!line.empty() && line.back() == ',') cells.emplace_back();
  return cells;
}

// One input row, its cells found by column name.
class Row {
 public:
  Row(const std::map<std::string, std::size_t>& column, std::vector<std::string> cells)
      : column_(column), cells_(std::move(cells)) {}

  std::optional<double> find(const char* name) const {
    const auto at = column_.find(name);
    if (at == column_.end() || at->second >= cells_.size() || cells_[at->second].empty())
      return std::nullopt;
    return std::stod(cells_[at->second]);
  }
  double get(const char* name, double byDefault) const { return find(name).value_or(byDefault); }

 private:
  const std::map<std::string, std::size_t>& column_;
  std::vector<std::string> cells_;
};

CrossSection crossSectionOf(const Row& row) {
  const double h = row.get("h_inch", 0.01);
  const auto inches = [h](double overH) { return static_cast<float>(overH * h); };
  CrossSection s;
  s.substrate = {static_cast<float>(row.get("er", 1.0)), static_cast<float>(row.get("tand", 0.0)),
                 static_cast<float>(h)};
  if (const auto cover = row.find("cover_over_h")) s.coverHeightInch = inches(*cover);
  s.metal = {static_cast<float>(row.get("sigma", 0.0)),
             static_cast<float>(row.get("roughness_m", 0.0))};
  const double w = row.get("w_over_h", 1.0);
  s.strips.baseWidthInch = inches(w);
  s.strips.topWidthInch = inches(row.get("w_top_over_h", w));
  s.strips.thicknessInch = inches(row.get("t_over_h", 0.0));
  if (const auto gap = row.find("s_over_h")) s.strips.gapInch = inches(*gap);
  if (const auto mask = row.find("mask_t_over_h")) {
    s.mask = veltramond::SolderMask{inches(*mask), inches(row.get("mask_t_strip_over_h", *mask)),
                                    static_cast<float>(row.get("mask_er", 1.0)),
                                    static_cast<float>(row.get("mask_tand", 0.0))};
  }
  return s;
}

void printMode(const veltramond::SolvedMode& m) {
  std::cout << ',' << m.impedanceOhm << ',' << m.impedanceUncertaintyPct << ',' << m.effectiveEr
            << ',' << m.resistanceOhmPerInch.value_or(0.0) << ',' << m.conductanceSPerInch << ','
            << m.conductorDbPerInch.value_or(0.0) << ',' << m.dielectricDbPerInch << ','
            << m.substrateFilling;
}

const char* const modeColumns[] = {"z",
                                   "z_uncert_pct",
                                   "ef",
                                   "r_ohm_per_inch",
                                   "g_s_per_inch",
                                   "ac_db_per_inch",
                                   "ad_db_per_inch",
                                   "substrate_filling"};

void printHeader(const std::string& inputHeader, bool pair) {
  std::cout << inputHeader;
  for (const char* suffix :
       pair ? std::vector<const char*>{"_e", "_o"} : std::vector<const char*>{""}) {
    for (const char* name : modeColumns) std::cout << ',' << name << suffix;
  }
  std::cout << ",panels,refinements,converged,solve_ms";
  if (pair) {
    std::cout << ",cf_z_e,cf_z_o,cf_ef_e,cf_ef_o,cf_ac_db_per_inch_e,cf_ac_db_per_inch_o\n";
  } else {
    std::cout << ",cf_z,cf_ef,cf_ac_db_per_inch,cf_ac_wheeler_db_per_inch\n";
  }
}

// Wheeler's rule as derived (above) on the closed-form air line.
double textbookWheelerDbPerInch(const CrossSection& s, double frequencyGhz) {
  if (s.metal.conductivitySPerM <= 0.0f) return 0.0;
  const float h1 = s.substrate.heightInch;
  const float t = s.strips.thicknessInch;
  const float w = s.strips.baseWidthInch;
  const auto air = [&s](float h, float thickness, float width) {
    CrossSection line = s;
    line.substrate.er = 1.0f;
    line.substrate.heightInch = h;
    line.strips.thicknessInch = thickness;
    return double{veltramond::staticLine(veltramond::withWidth(line, width)).impedanceOhm};
  };
  const double z = air(h1, t, w);
  const float dn = 1e-4f * std::min(h1, w);
  double slope = (air(h1 + 2.0f * dn, t, w) - z) + (air(h1, t, w - 2.0f * dn) - z);
  if (t > 0.0f) slope += air(h1, t - 2.0f * dn, w) - z;
  slope /= double{dn} * z;  // (1/Zair) dZair/dn, per inch
  const double ef = veltramond::staticLine(s).effectiveEr;
  const double rs = veltramond::roughSurfaceResistance(
      static_cast<float>(frequencyGhz), s.metal.conductivitySPerM, s.metal.roughnessM);
  constexpr double eta0 = 376.730313668;
  constexpr double dbPerNeper = 8.685889638;
  return dbPerNeper * std::sqrt(ef) * rs / (2.0 * eta0) * slope;
}

// The closed forms of the same line, in single precision as the program
// computes them: the base width, no mask.
void printClosedForms(const CrossSection& s, double frequencyGhz) {
  const float f = static_cast<float>(frequencyGhz);
  if (s.isPair()) {
    const veltramond::PairModes statics = veltramond::pairModesAt(s, 0.0f);
    const veltramond::PairLosses losses = veltramond::pairLosses(s, statics, f);
    std::cout << ',' << statics.even.impedanceOhm << ',' << statics.odd.impedanceOhm << ','
              << statics.even.effectiveEr << ',' << statics.odd.effectiveEr << ','
              << losses.even.conductorDbPerInch << ',' << losses.odd.conductorDbPerInch << '\n';
    return;
  }
  const veltramond::StaticLine line = veltramond::staticLine(s);
  const veltramond::LineLosses losses = veltramond::lineLosses(s, f, line.effectiveEr);
  std::cout << ',' << line.impedanceOhm << ',' << line.effectiveEr << ','
            << losses.conductorDbPerInch << ',' << textbookWheelerDbPerInch(s, frequencyGhz)
            << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  veltramond::FieldSolverOptions options;
  if (argc == 3 && std::string(argv[1]) == "--refinements") {
    options.tolerancePct = 0.0;  // never met: always the bound
    options.maxRefinements = std::stoi(argv[2]);
  }
  std::string header;
  if (!std::getline(std::cin, header)) return 0;
  std::map<std::string, std::size_t> column;
  for (const std::string& name : splitCells(header)) column[name] = column.size();
  std::cout << std::setprecision(8);
  bool headerPrinted = false;
  for (std::string text; std::getline(std::cin, text);) {
    if (text.empty()) continue;
    const Row row(column, splitCells(text));
    const CrossSection section = crossSectionOf(row);
    const double f = row.get("f_ghz", 1.0);
    if (!headerPrinted) {
      printHeader(header, section.isPair());
      headerPrinted = true;
    }
    const auto start = std::chrono::steady_clock::now();
    const veltramond::FieldOutcome outcome = veltramond::solveField(section, f, options);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    std::cout << text;
    if (const auto* fault = std::get_if<veltramond::GeometryFault>(&outcome)) {
      std::cout << ",refused: " << veltramond::describeGeometryFault(*fault) << '\n';
      continue;
    }
    const auto& solution = std::get<veltramond::FieldSolution>(outcome);
    if (solution.pair) {
      printMode(solution.pair->even);
      printMode(solution.pair->odd);
    } else {
      printMode(*solution.single);
    }
    std::cout << ',' << solution.panels << ',' << solution.refinements << ','
              << (solution.converged ? 1 : 0) << ',' << took.count();
    printClosedForms(section, f);
  }
  return 0;
}
