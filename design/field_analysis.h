// A line or pair analysed by the field solver, in the records the closed
// forms fill. The solver is quasi-static: the values at the frequency repeat
// the static ones. Its losses follow the frequency (conductor and dielectric
// from the solved fields; a single strip's radiation loss, the wavelength
// and the unloaded Q from the closed forms' formulas on the solved
// effective dielectric constant).
#pragma once

#include <variant>

#include "design/line_analysis.h"
#include "models/cross_section.h"
#include "models/pair_analysis.h"
#include "solver/field_solution.h"

namespace veltramond {

struct FieldLineAnalysis {
  LineAnalysis analysis;
  float impedanceUncertaintyPct = 0;  // the solver's estimate of its error
  bool converged = false;             // the solver met its tolerance
};

struct FieldPairAnalysis {
  PairAnalysis analysis;
  float evenUncertaintyPct = 0;
  float oddUncertaintyPct = 0;
  bool converged = false;
};

using FieldLineOutcome = std::variant<FieldLineAnalysis, GeometryFault>;
using FieldPairOutcome = std::variant<FieldPairAnalysis, GeometryFault>;

// A solved mode's impedance and effective dielectric constant, as the
// closed forms give them (single precision).
ModeLine modeLineOf(const SolvedMode& mode);

// The single strip `line` (no gap) solved, its losses at fGhz.
FieldLineOutcome analyseLineField(const CrossSection& line, float fGhz,
                                  const FieldSolverOptions& options = {});

// The pair `pair` (with a gap) solved, its losses at fGhz.
FieldPairOutcome analysePairField(const CrossSection& pair, float fGhz,
                                  const FieldSolverOptions& options = {});

}  // namespace veltramond
