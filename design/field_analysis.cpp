#include "design/field_analysis.h"

#include <cmath>

#include "models/dielectric_loss.h"
#include "models/line_losses.h"
#include "models/pair_derived.h"

namespace veltramond {

namespace {

ModeLine modeOf(const SolvedMode& m) {
  return {static_cast<float>(m.impedanceOhm), static_cast<float>(m.effectiveEr)};
}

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

}  // namespace

FieldLineOutcome analyseLineField(const CrossSection& line, float fGhz,
                                  const FieldSolverOptions& options) {
  const FieldOutcome outcome = solveField(line, fGhz, options);
  if (const auto* fault = std::get_if<GeometryFault>(&outcome)) return *fault;
  const FieldSolution& solution = std::get<FieldSolution>(outcome);
  const SolvedMode& mode = solution.single.value();

  FieldLineAnalysis out;
  StaticLine& statics = out.analysis.statics;
  statics.impedanceOhm = static_cast<float>(mode.impedanceOhm);
  statics.effectiveEr = static_cast<float>(mode.effectiveEr);
  statics.widthOverH1 = line.strips.baseWidthInch / line.substrate.heightInch;
  statics.effectiveWidthInch = line.strips.baseWidthInch;
  statics.airImpedanceOhm = static_cast<float>(mode.impedanceOhm * std::sqrt(mode.effectiveEr));
  out.analysis.dispersive = {statics.effectiveEr, statics.impedanceOhm};

  // the closed forms' radiation loss and wavelength on the solved line
  LineLosses losses = lineLosses(line, fGhz, statics.effectiveEr);
  if (fGhz > 0.0f) {
    losses.conductorDbPerInch = conductorLoss(mode);
    losses.dielectricDbPerInch = static_cast<float>(mode.dielectricDbPerInch);
    losses = withTotal(losses, guidedWavelength(freeSpaceWavelength(fGhz), statics.effectiveEr));
  }
  out.analysis.losses = losses;
  out.impedanceUncertaintyPct = static_cast<float>(mode.impedanceUncertaintyPct);
  out.converged = solution.converged;
  return out;
}

FieldPairOutcome analysePairField(const CrossSection& pair, float fGhz,
                                  const FieldSolverOptions& options) {
  const FieldOutcome outcome = solveField(pair, fGhz, options);
  if (const auto* fault = std::get_if<GeometryFault>(&outcome)) return *fault;
  const FieldSolution& solution = std::get<FieldSolution>(outcome);
  const PairSolution& solved = solution.pair.value();

  FieldPairAnalysis out;
  PairAnalysis& a = out.analysis;
  a.statics = {modeOf(solved.even), modeOf(solved.odd)};
  a.atFrequency = a.statics;
  a.derivedStatic = pairDerived(a.statics);
  a.derivedAtFrequency = a.derivedStatic;
  if (fGhz > 0.0f) a.losses = {modeLosses(solved.even), modeLosses(solved.odd)};
  out.evenUncertaintyPct = static_cast<float>(solved.even.impedanceUncertaintyPct);
  out.oddUncertaintyPct = static_cast<float>(solved.odd.impedanceUncertaintyPct);
  out.converged = solution.converged;
  return out;
}

}  // namespace veltramond
