#include "batch/output_columns.h"

namespace veltramond::batch {

namespace {

// The table. A column is added by one entry here; an input column's value
// is formed where the row is read (batch/line_row.cpp), a result's by its
// function below. Results are empty where the models give a display
// stand-in in place of a value (the report caps and sentinels).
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
     [](const LineResults& r) -> Cell { return r.statics.impedanceOhm; }},
    {"ef", Scale::fixed, "static effective dielectric constant", std::nullopt,
     [](const LineResults& r) -> Cell { return r.statics.effectiveEr; }},
    {"zof_ohm", Scale::fixed, "impedance at f", std::nullopt,
     [](const LineResults& r) -> Cell { return r.dispersion.impedanceOhm; }},
    {"eff", Scale::fixed, "effective dielectric constant at f", std::nullopt,
     [](const LineResults& r) -> Cell { return r.dispersion.effectiveEr; }},
    {"loss_conductor_db_per", Scale::perLength, "conductor loss at f", std::nullopt,
     [](const LineResults& r) -> Cell { return r.losses.conductorDbPerInch; }},
    {"loss_dielectric_db_per", Scale::perLength, "dielectric loss at f", std::nullopt,
     [](const LineResults& r) -> Cell { return r.losses.dielectricDbPerInch; }},
    {"loss_radiation_db_per", Scale::perLength, "radiation loss at f", std::nullopt,
     [](const LineResults& r) -> Cell { return r.losses.radiationDbPerInch; }},
    {"loss_total_db_per", Scale::perLength, "total loss at f", std::nullopt,
     [](const LineResults& r) -> Cell { return r.losses.totalDbPerInch; }},
    // without loss (always at 0 GHz) Q has no finite value: the report's
    // 0 or 999999.9 there is no result
    {"q_unloaded", Scale::fixed, "unloaded Q at f; empty when the line has no loss at f",
     std::nullopt,
     [](const LineResults& r) -> Cell {
       if (r.losses.totalDbPerInch == 0.0f) return std::nullopt;
       return r.losses.unloadedQ;
     }},
    // at 0 GHz there is no wavelength: the report's 999.999 is no result
    {"wavelength", Scale::length, "free-space wavelength at f; empty at 0 GHz", std::nullopt,
     [](const LineResults& r) -> Cell {
       if (r.f == 0.0f) return std::nullopt;
       return r.losses.wavelengthInch;
     }},
    {"te_cutoff_ghz", Scale::fixed, "cutoff of the first TE higher-order mode", std::nullopt,
     [](const LineResults& r) -> Cell { return r.cutoffs.teGhz; }},
    // an air substrate has no TM substrate mode: the report's 99.9999 is no result
    {"tm_cutoff_ghz", Scale::fixed,
     "cutoff of the first TM higher-order mode; empty for er 1 (none)", std::nullopt,
     [](const LineResults& r) -> Cell {
       if (r.line.er == 1.0f) return std::nullopt;
       return r.cutoffs.tmGhz;
     }},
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
};

}  // namespace

std::span<const OutputColumn> outputColumns() {
  return columns;
}

std::string columnName(const OutputColumn& column, LengthUnit unit) {
  std::string name(column.name);
  if (column.scale != Scale::fixed) {
    name += '_';
    name += unitSuffix(unit);
  }
  return name;
}

Cell cellOf(const OutputColumn& column, const RowInputs& used, const LineResults* results,
            LengthUnit unit) {
  if (column.input) return used.shownValue(*column.input);
  if (results == nullptr) return std::nullopt;
  const Cell value = column.result(*results);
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
