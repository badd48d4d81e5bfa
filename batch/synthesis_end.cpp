#include "batch/synthesis_end.h"

#include <cmath>

#include "batch/shortest_float.h"
#include "design/entry_limits.h"

namespace veltramond::batch {

namespace {

// A limit, as the dialog and the reports set it.
std::string inchText(float limit) {
  return messageNumber(limit) + " inch";
}

}  // namespace

std::string synthesisProblem(const WidthSynthesis& found, float z, LengthUnit unit,
                             int evaluationBound) {
  const std::string target = "z " + messageNumber(z) + " ohm";
  switch (found.outcome) {
    case SynthesisOutcome::found:
      if (found.widthInch >= entry::narrowestMadeWidthInch) return "";
      return target + " needs a strip width of " + lengthText(found.widthInch, unit) + ": below " +
             inchText(entry::narrowestMadeWidthInch) +
             " (the narrowest the tables print: the limit of manufacturing tolerances)";
    case SynthesisOutcome::noStart:
      return target + ": no start for the width search: the closed-form width is not a number";
    case SynthesisOutcome::unrealizableWidth:
      return target + " needs an unrealizable strip width: the closed-form width " +
             lengthText(found.startWidthInch, unit) + " is below " +
             inchText(entry::smallestWidthInch) + " (the narrowest realizable)";
    case SynthesisOutcome::evaluationBound:
      return target + ": no width found within the bound of " + std::to_string(evaluationBound) +
             " line evaluations";
    case SynthesisOutcome::widthNotPositive:
      return target + ": the width search left the positive numbers";
    case SynthesisOutcome::stepExhausted:
      return target + ": the width search stalled: its step no longer changes the width";
  }
  return target + ": the width search ended unexpectedly";
}

namespace {

// The targets of a pair row, as its status names them.
std::string pairTarget(const RowInputs& used) {
  if (const auto zdiff = used[Input::zdiff]) return "zdiff " + messageNumber(*zdiff) + " ohm";
  return "zeven " + messageNumber(used[Input::zeven].value_or(0.0f)) + " ohm, zodd " +
         messageNumber(used[Input::zodd].value_or(0.0f)) + " ohm";
}

// The lengths the search looks for.
std::string searched(const RowInputs& used) {
  if (used[Input::zeven]) return "width and gap";
  return used[Input::w] ? "gap" : "width";
}

// A width or gap found below the narrowest one made, which no analysis
// would take.
std::string unmadeLengths(const Strips& strips, const RowInputs& used, const std::string& target,
                          LengthUnit unit) {
  std::string problem;
  const auto below = [&](const char* what, float inches, float narrowest) {
    if (inches >= narrowest) return;
    problem += (problem.empty() ? target : std::string("; ") + target) + " needs " + what + " of " +
               lengthText(inches, unit) + ": below " + inchText(narrowest) +
               " (the narrowest made)";
  };
  if (!used[Input::w]) below("a strip width", strips.baseWidthInch, entry::narrowestMadeWidthInch);
  if (!used[Input::s]) below("a gap", strips.gapInch.value_or(0.0f), entry::narrowestMadeGapInch);
  return problem;
}

}  // namespace

std::string pairSynthesisProblem(const PairSynthesis& found, const RowInputs& used, LengthUnit unit,
                                 int evaluationLimit) {
  const std::string target = pairTarget(used);
  switch (found.end) {
    case PairSynthesisEnd::kFound:
      return unmadeLengths(found.pair.strips, used, target, unit);
    case PairSynthesisEnd::kInvalidTarget:
      return target +
             ": no pair has these impedances: the even-mode impedance of coupled "
             "strips lies above the odd-mode one";
    case PairSynthesisEnd::kOutOfReach:
      return target + ": out of reach: no " + searched(used) + " from " +
             messageNumber(kPairSmallestOverHeight) + " to " +
             messageNumber(kPairLargestOverHeight) + " substrate heights gives it";
    case PairSynthesisEnd::kEvaluationLimit:
      return target + ": no " + searched(used) + " found within the bound of " +
             std::to_string(evaluationLimit) + " pair evaluations";
  }
  return target + ": the pair search ended unexpectedly";
}

}  // namespace veltramond::batch
