#include "batch/synthesis_end.h"

#include <cmath>

#include "batch/dialog_limits.h"
#include "batch/shortest_float.h"

namespace veltramond::batch {

namespace {

// The reports end a synthesis at a width below this, inch: it approaches
// the limit of manufacturing tolerances.
constexpr float smallestMadeWidth = 0.0005f;

// A limit, as the dialog and the reports set it.
std::string inches(float limit) {
  return shortestFixed(limit) + " inch";
}

}  // namespace

std::string synthesisProblem(const MswhTrace& trace, float z, float w, LengthUnit unit) {
  const std::string target = "z " + shortestFixed(z) + " ohm";
  switch (trace.end) {
    case MswhEnd::kMatched:
      if (w >= smallestMadeWidth) return "";
      return target + " needs a strip width of " + lengthText(w, unit) + ": below " +
             inches(smallestMadeWidth) +
             " (the narrowest the tables print: the limit of manufacturing tolerances)";
    case MswhEnd::kUnrealizable:
      if (std::isnan(trace.estimate)) {
        return target + ": no start for the width search: the closed-form width is not a number";
      }
      return target + " needs an unrealizable strip width: the closed-form width " +
             lengthText(trace.estimate, unit) + " is below " + inches(smallestWidth) +
             " (the narrowest realizable)";
    case MswhEnd::kEvaluationLimit:
      return target + ": no width found within the bound of " +
             std::to_string(kMswhEvaluationLimit) + " line evaluations";
    case MswhEnd::kWidthLost:
      return target + ": the width search left the positive numbers";
    case MswhEnd::kStepExhausted:
      return target + ": the width search stalled: its step no longer changes the width";
  }
  return target + ": the width search ended unexpectedly";
}

}  // namespace veltramond::batch
