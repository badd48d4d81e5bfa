#include "design/field_analysis.h"

#include <cmath>

#include "models/dielectric_loss.h"
#include "models/line_losses.h"
#include "models/pair_derived.h"

namespace veltramond {

namespace {

float conductorLoss(const SolvedMode& m) {
  return static_cast<float>(m.conductorDbPerInch.value_or(0.0));
}

ModeLosses modeLosses(const SolvedMode& m) {
  ModeLosses los;
  los.conductorDbPerInch = conductorLoss(m);
  los.dielectricDbPerInch = static_cast<float>(m.dielectricDbPerInch);
  los.totalDbPerInch = los.conductorDbPerInch + los.dielectricDbPerInch;
  return los;
}

// The analysis `fill` makes of the solution of `section`, with the
// solver's convergence, or the fault that stopped the solver.
template <typename Analysis, typename Fill>
std::variant<Analysis, GeometryFault> analysed(const CrossSection& section, float fGhz,
                                               const FieldSolverOptions& options,
                                               const Fill& fill) {
  const FieldOutcome outcome = solveField(section, static_cast<double>(fGhz), options);
  if (const auto* fault = std::get_if<GeometryFault>(&outcome)) return *fault;
  const FieldSolution& solution = std::get<FieldSolution>(outcome);
  Analysis out = fill(solution);
  out.converged = solution.converged;
  return out;
}

}  // namespace

ModeLine modeLineOf(const SolvedMode& m) {
  return {static_cast<float>(m.impedanceOhm), static_cast<float>(m.effectiveEr)};
}

FieldLineOutcome analyseLineField(const CrossSection& line, float fGhz,
                                  const FieldSolverOptions& options) {
  return analysed<FieldLineAnalysis>(line, fGhz, options, [&](const FieldSolution& solution) {
    const SolvedMode& mode = solution.single.value();
    const ModeLine solved = modeLineOf(mode);
    FieldLineAnalysis out;
    StaticLine& statics = out.analysis.statics;
    statics.impedanceOhm = solved.impedanceOhm;
    statics.effectiveEr = solved.effectiveEr;
    statics.widthOverH1 = line.strips.baseWidthInch / line.substrate.heightInch;
    statics.effectiveWidthInch = line.strips.baseWidthInch;
    statics.airImpedanceOhm = static_cast<float>(mode.impedanceOhm * std::sqrt(mode.effectiveEr));
    out.analysis.dispersive = {statics.effectiveEr, statics.impedanceOhm};

    // the closed forms' radiation loss and wavelength on the solved line
    LineLosses losses = lineLosses(line, fGhz, statics.effectiveEr);
    if (fGhz > 0.0f) {
      const ModeLosses solvedLosses = modeLosses(mode);
      losses.conductorDbPerInch = solvedLosses.conductorDbPerInch;
      losses.dielectricDbPerInch = solvedLosses.dielectricDbPerInch;
      losses = withTotal(losses, guidedWavelength(freeSpaceWavelength(fGhz), statics.effectiveEr));
    }
    out.analysis.losses = losses;
    out.impedanceUncertaintyPct = static_cast<float>(mode.impedanceUncertaintyPct);
    return out;
  });
}

FieldPairOutcome analysePairField(const CrossSection& pair, float fGhz,
                                  const FieldSolverOptions& options) {
  return analysed<FieldPairAnalysis>(pair, fGhz, options, [&](const FieldSolution& solution) {
    const PairSolution& solved = solution.pair.value();
    FieldPairAnalysis out;
    PairAnalysis& a = out.analysis;
    a.statics = {modeLineOf(solved.even), modeLineOf(solved.odd)};
    a.atFrequency = a.statics;
    a.derivedStatic = pairDerived(a.statics);
    a.derivedAtFrequency = a.derivedStatic;
    if (fGhz > 0.0f) a.losses = {modeLosses(solved.even), modeLosses(solved.odd)};
    out.evenUncertaintyPct = static_cast<float>(solved.even.impedanceUncertaintyPct);
    out.oddUncertaintyPct = static_cast<float>(solved.odd.impedanceUncertaintyPct);
    return out;
  });
}

}  // namespace veltramond
