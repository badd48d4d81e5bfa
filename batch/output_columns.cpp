#include "batch/output_columns.h"

#include <cmath>
#include <iterator>

namespace veltramond::batch {

namespace {

// The table. A column is added by one entry here; an input column's value
// is formed where the row is read (batch/line_row.cpp), a result's by its
// function below. Results are empty where the models have no value (the
// reports print a stand-in there).
constexpr OutputColumn columns[] = {
    {"er", Scale::fixed, "relative dielectric constant", Input::er, nullptr},
    {"h1", Scale::length, "substrate height", Input::h1, nullptr},
    {"h2", Scale::length, "top-cover height; empty: no cover", Input::h2, nullptr},
    {"t", Scale::length, "strip thickness", Input::t, nullptr},
    {"f_ghz", Scale::fixed, "frequency", Input::f, nullptr},
    {"tand", Scale::fixed, "loss tangent", Input::tand, nullptr},
    {"sigma_s_per_m", Scale::fixed,
     "conductivity of the strip, S/m; empty for a strip of thickness 0", Input::sigma, nullptr},
    {"roughness_uin", Scale::fixed,
     "RMS roughness of the strip, micro-inch; empty for a strip of thickness 0", Input::roughness,
     nullptr},
    {"z_ohm", Scale::fixed, "impedance the width was synthesised for; empty: w was given", Input::z,
     nullptr},
    {"w", Scale::length, "strip width, given or synthesised", Input::w, nullptr},
    {"w_over_h1", Scale::fixed, "W/H1", std::nullopt,
     [](const LineResults& r) -> Cell { return r.statics.widthOverH1; }},
    {"zo_ohm", Scale::fixed, "static impedance", std::nullopt,
     [](const LineResults& r) -> Cell { return r.statics.impedanceOhm; }, nullptr, false,
     Bound::impedance},
    {"ef", Scale::fixed, "static effective dielectric constant", std::nullopt,
     [](const LineResults& r) -> Cell { return r.statics.effectiveEr; }, nullptr, false,
     Bound::permittivity},
    {"zof_ohm", Scale::fixed, "impedance at f", std::nullopt,
     [](const LineResults& r) -> Cell { return r.dispersion.impedanceOhm; }, nullptr, false,
     Bound::impedance},
    {"eff", Scale::fixed, "effective dielectric constant at f", std::nullopt,
     [](const LineResults& r) -> Cell { return r.dispersion.effectiveEr; }, nullptr, false,
     Bound::permittivity},
    {"loss_conductor_db_per", Scale::perLength, "conductor loss at f", std::nullopt,
     [](const LineResults& r) -> Cell { return r.losses.conductorDbPerInch; }, nullptr, false,
     Bound::loss},
    {"loss_dielectric_db_per", Scale::perLength, "dielectric loss at f", std::nullopt,
     [](const LineResults& r) -> Cell { return r.losses.dielectricDbPerInch; }, nullptr, false,
     Bound::loss},
    {"loss_radiation_db_per", Scale::perLength, "radiation loss at f", std::nullopt,
     [](const LineResults& r) -> Cell { return r.losses.radiationDbPerInch; }, nullptr, false,
     Bound::loss},
    {"loss_total_db_per", Scale::perLength, "total loss at f", std::nullopt,
     [](const LineResults& r) -> Cell { return r.losses.totalDbPerInch; }, nullptr, false,
     Bound::loss},
    {"q_unloaded", Scale::fixed, "unloaded Q at f; empty when the line has no loss at f",
     std::nullopt, [](const LineResults& r) -> Cell { return r.losses.unloadedQ; }},
    {"wavelength", Scale::length, "free-space wavelength at f; empty at 0 GHz", std::nullopt,
     [](const LineResults& r) -> Cell { return r.losses.wavelengthInch; }},
    {"te_cutoff_ghz", Scale::fixed,
     "cutoff of the first TE higher-order mode; of a pair: of a single strip as wide as the "
     "pair, gap included",
     std::nullopt, [](const LineResults& r) -> Cell { return r.cutoffs.teGhz; },
     [](const PairResults& r) -> Cell { return r.cutoffs.teGhz; }},
    {"tm_cutoff_ghz", Scale::fixed,
     "cutoff of the first TM higher-order mode; empty for er 1 (none)", std::nullopt,
     [](const LineResults& r) -> Cell { return r.cutoffs.tmGhz; },
     [](const PairResults& r) -> Cell { return r.cutoffs.tmGhz; }},
    {"sens_h2", Scale::fixed, "normalised sensitivity of zof to H2 (0 without cover)", std::nullopt,
     [](const LineResults& r) -> Cell { return r.sensitivities.toH2; }},
    {"sens_w", Scale::fixed, "normalised sensitivity of zof to W", std::nullopt,
     [](const LineResults& r) -> Cell { return r.sensitivities.toWidth; }},
    {"sens_h1", Scale::fixed, "normalised sensitivity of zof to H1", std::nullopt,
     [](const LineResults& r) -> Cell { return r.sensitivities.toH1; }},
    {"sens_t", Scale::fixed, "normalised sensitivity of zof to T (0 for T = 0)", std::nullopt,
     [](const LineResults& r) -> Cell { return r.sensitivities.toThickness; }},
    {"sens_er", Scale::fixed, "normalised sensitivity of zof to Er", std::nullopt,
     [](const LineResults& r) -> Cell { return r.sensitivities.toEr; }},
    // The pair's columns. On a pair row the single strip's results above
    // stay empty; w is each strip's width, given or synthesised.
    {"s", Scale::length, "pair: gap between the strips, given or synthesised", Input::s, nullptr,
     nullptr, true},
    {"zdiff_target_ohm", Scale::fixed, "pair: differential impedance synthesised for, as read",
     Input::zdiff, nullptr, nullptr, true},
    {"zeven_target_ohm", Scale::fixed, "pair: even-mode impedance synthesised for, as read",
     Input::zeven, nullptr, nullptr, true},
    {"zodd_target_ohm", Scale::fixed, "pair: odd-mode impedance synthesised for, as read",
     Input::zodd, nullptr, nullptr, true},
    {"zo_even_ohm", Scale::fixed, "pair: static even-mode impedance", std::nullopt, nullptr,
     [](const PairResults& r) -> Cell { return r.analysis.statics.even.impedanceOhm; }, true,
     Bound::evenImpedance},
    {"zo_odd_ohm", Scale::fixed, "pair: static odd-mode impedance", std::nullopt, nullptr,
     [](const PairResults& r) -> Cell { return r.analysis.statics.odd.impedanceOhm; }, true,
     Bound::oddImpedance},
    {"ef_even", Scale::fixed, "pair: static even-mode effective dielectric constant", std::nullopt,
     nullptr, [](const PairResults& r) -> Cell { return r.analysis.statics.even.effectiveEr; },
     true, Bound::permittivity},
    {"ef_odd", Scale::fixed, "pair: static odd-mode effective dielectric constant", std::nullopt,
     nullptr, [](const PairResults& r) -> Cell { return r.analysis.statics.odd.effectiveEr; }, true,
     Bound::permittivity},
    {"zof_even_ohm", Scale::fixed, "pair: even-mode impedance at f", std::nullopt, nullptr,
     [](const PairResults& r) -> Cell { return r.analysis.atFrequency.even.impedanceOhm; }, true,
     Bound::evenImpedance},
    {"zof_odd_ohm", Scale::fixed, "pair: odd-mode impedance at f", std::nullopt, nullptr,
     [](const PairResults& r) -> Cell { return r.analysis.atFrequency.odd.impedanceOhm; }, true,
     Bound::oddImpedance},
    {"eff_even", Scale::fixed, "pair: even-mode effective dielectric constant at f", std::nullopt,
     nullptr, [](const PairResults& r) -> Cell { return r.analysis.atFrequency.even.effectiveEr; },
     true, Bound::permittivity},
    {"eff_odd", Scale::fixed, "pair: odd-mode effective dielectric constant at f", std::nullopt,
     nullptr, [](const PairResults& r) -> Cell { return r.analysis.atFrequency.odd.effectiveEr; },
     true, Bound::permittivity},
    {"z_diff_ohm", Scale::fixed, "pair: static differential impedance, 2 zo_odd", std::nullopt,
     nullptr, [](const PairResults& r) -> Cell { return r.analysis.derivedStatic.differentialOhm; },
     true, Bound::impedance},
    {"z_common_ohm", Scale::fixed, "pair: static common-mode impedance, zo_even/2", std::nullopt,
     nullptr, [](const PairResults& r) -> Cell { return r.analysis.derivedStatic.commonModeOhm; },
     true, Bound::impedance},
    // strips too far apart to couple: -infinity dB, no coupling to write
    {"coupling_db", Scale::fixed,
     "pair: static coupling, 20 log10((zo_even - zo_odd)/(zo_even + zo_odd)); empty when the "
     "strips do not couple",
     std::nullopt, nullptr,
     [](const PairResults& r) -> Cell {
       const float db = r.analysis.derivedStatic.couplingDb;
       if (std::isinf(db) && db < 0.0f) return std::nullopt;
       return db;
     },
     true},
    {"zf_diff_ohm", Scale::fixed,
     "pair: differential impedance at f, 2 zof_odd (the one zdiff is synthesised for)",
     std::nullopt, nullptr,
     [](const PairResults& r) -> Cell { return r.analysis.derivedAtFrequency.differentialOhm; },
     true, Bound::impedance},
    {"zf_common_ohm", Scale::fixed, "pair: common-mode impedance at f, zof_even/2", std::nullopt,
     nullptr,
     [](const PairResults& r) -> Cell { return r.analysis.derivedAtFrequency.commonModeOhm; }, true,
     Bound::impedance},
    {"loss_conductor_even_db_per", Scale::perLength, "pair: even-mode conductor loss at f",
     std::nullopt, nullptr,
     [](const PairResults& r) -> Cell { return r.analysis.losses.even.conductorDbPerInch; }, true,
     Bound::loss},
    {"loss_dielectric_even_db_per", Scale::perLength, "pair: even-mode dielectric loss at f",
     std::nullopt, nullptr,
     [](const PairResults& r) -> Cell { return r.analysis.losses.even.dielectricDbPerInch; }, true,
     Bound::loss},
    {"loss_total_even_db_per", Scale::perLength, "pair: even-mode total loss at f", std::nullopt,
     nullptr, [](const PairResults& r) -> Cell { return r.analysis.losses.even.totalDbPerInch; },
     true, Bound::loss},
    {"loss_conductor_odd_db_per", Scale::perLength, "pair: odd-mode conductor loss at f",
     std::nullopt, nullptr,
     [](const PairResults& r) -> Cell { return r.analysis.losses.odd.conductorDbPerInch; }, true,
     Bound::loss},
    {"loss_dielectric_odd_db_per", Scale::perLength, "pair: odd-mode dielectric loss at f",
     std::nullopt, nullptr,
     [](const PairResults& r) -> Cell { return r.analysis.losses.odd.dielectricDbPerInch; }, true,
     Bound::loss},
    {"loss_total_odd_db_per", Scale::perLength, "pair: odd-mode total loss at f", std::nullopt,
     nullptr, [](const PairResults& r) -> Cell { return r.analysis.losses.odd.totalDbPerInch; },
     true, Bound::loss},
};

// The columns of a run without pairs: those before the first pair column.
constexpr std::size_t singleStripColumns() {
  std::size_t count = 0;
  while (count < std::size(columns) && !columns[count].pairColumn) ++count;
  return count;
}

// the pair columns stand together at the end, so that a run without them
// writes the single strip's columns as they always were
static_assert([] {
  for (std::size_t i = singleStripColumns(); i < std::size(columns); ++i) {
    if (!columns[i].pairColumn) return false;
  }
  return true;
}());

// an odd-mode impedance follows its even-mode twin, and only it
static_assert([] {
  for (std::size_t i = 0; i < std::size(columns); ++i) {
    const bool even = columns[i].bound == Bound::evenImpedance;
    const bool oddNext = i + 1 < std::size(columns) && columns[i + 1].bound == Bound::oddImpedance;
    if (even != oddNext) return false;
  }
  return columns[0].bound != Bound::oddImpedance;
}());

}  // namespace

std::span<const OutputColumn> outputColumns(bool withPairs) {
  const std::span<const OutputColumn> all = columns;
  return withPairs ? all : all.first(singleStripColumns());
}

std::string columnName(const OutputColumn& column, LengthUnit unit) {
  std::string name(column.name);
  if (column.scale != Scale::fixed) {
    name += '_';
    name += unitSuffix(unit);
  }
  return name;
}

Cell cellOf(const OutputColumn& column, const RowInputs& used, RowResults results,
            LengthUnit unit) {
  if (column.input) return used.shownValue(*column.input);
  Cell value;
  if (column.result != nullptr && results.line != nullptr) {
    value = column.result(*results.line);
  } else if (column.pairResult != nullptr && results.pair != nullptr) {
    value = column.pairResult(*results.pair);
  }
  if (!value) return value;
  switch (column.scale) {
    case Scale::length:
      return fromInches(*value, unit);
    case Scale::perLength:
      return perUnit(*value, unit);
    case Scale::fixed:
      break;
  }
  return value;
}

}  // namespace veltramond::batch
