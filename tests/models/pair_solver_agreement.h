// Agreement of both modes of our pair model with a solver's, as the section
// "Edge-coupled pairs" of docs/accuracy.md states it: each mode's impedance
// and effective dielectric constant, ours / solver - 1 in percent, inside a
// band.
#pragma once

#include <gtest/gtest.h>

#include "models/data/csv_records.h"
#include "models/pair_modes.h"

namespace veltramond {

// Both modes as the solver's tables give them.
inline PairModes solverModes(const data::CsvRecord& c) {
  PairModes m;
  m.even = {c.number("z_even_ohm"), c.number("eps_eff_even")};
  m.odd = {c.number("z_odd_ohm"), c.number("eps_eff_odd")};
  return m;
}

// Lowest and highest ours / solver - 1, percent.
struct PercentBand {
  float low;
  float high;
};

struct ModeBands {
  PercentBand oddImpedance;
  PercentBand evenImpedance;
  PercentBand evenPermittivity;
  PercentBand oddPermittivity;
};

inline void expectInside(float ours, float solver, const PercentBand& band, const char* what) {
  const float off = 100.0f * (ours / solver - 1.0f);
  EXPECT_GE(off, band.low) << what;
  EXPECT_LE(off, band.high) << what;
}

inline void expectModesInsideBands(const PairModes& ours, const PairModes& solver,
                                   const ModeBands& bands) {
  expectInside(ours.odd.impedanceOhm, solver.odd.impedanceOhm, bands.oddImpedance, "Zodd");
  expectInside(ours.even.impedanceOhm, solver.even.impedanceOhm, bands.evenImpedance, "Zeven");
  expectInside(ours.even.effectiveEr, solver.even.effectiveEr, bands.evenPermittivity,
               "even-mode effective dielectric constant");
  expectInside(ours.odd.effectiveEr, solver.odd.effectiveEr, bands.oddPermittivity,
               "odd-mode effective dielectric constant");
}

}  // namespace veltramond
