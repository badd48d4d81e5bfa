// Normalised sensitivities of the dispersive impedance: the relative change
// of zof over the relative change of one design quantity, by a forward
// difference with the quantity enlarged by 0.1 %. The order of the
// evaluations is in design/sensitivity_steps.h.
#include "design/sensitivities.h"

#include <bit>
#include <cstdint>

#include "design/sensitivity_steps.h"
#include "models/line_evaluation.h"

namespace veltramond {

namespace {

bool sameFloat(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// The nominal line, evaluated at its own and at the enlarged width, from
// terms formed once. A line with an enlarged cover or thickness keeps the
// nominal dispersion terms (they depend on er, f and h1 only) and forms its
// static terms; a line with an enlarged er or h1 forms both.
class SensitivityLine {
 public:
  SensitivityLine(float er, float f, float h1, float h2, float t)
      : nominal_(lineTerms(er, f, h1, h2, t)) {}

  LineEvaluation evaluate(float w) const { return evaluateLine(nominal_, w); }
  float nominal(float w) const { return evaluate(w).dispersive.impedanceOhm; }
  float perturbed(float er, float f, float h1, float h2, float t, float w) const {
    const DispersionTerms& d = nominal_.dispersion;
    if (sameFloat(er, d.er) && sameFloat(f, d.f) && sameFloat(h1, d.h1)) {
      return evaluateLine(LineTerms{staticTerms(er, h1, h2, t), d}, w).dispersive.impedanceOhm;
    }
    return evaluateLine(er, f, h1, h2, t, w).dispersive.impedanceOhm;
  }

 private:
  LineTerms nominal_;
};

}  // namespace

SensitivityAnalysis analyseSensitivities(float er, float f, float h1, float h2, float t,
                                         float w) {
  SensitivityLine line(er, f, h1, h2, t);
  const LineEvaluation nominal = line.evaluate(w);
  return {sensitivitySteps(line, nominal.dispersive.impedanceOhm, er, f, h1, h2, t, w), nominal};
}

}  // namespace veltramond
