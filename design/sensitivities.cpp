// Normalised sensitivities of the dispersive impedance: the relative change
// of zof over the relative change of one design quantity, by a forward
// difference with the quantity enlarged by 0.1 %. The order of the
// evaluations is in design/sensitivity_steps.h.
#include "design/sensitivities.h"

#include <bit>
#include <cstdint>
#include <optional>

#include "design/sensitivity_steps.h"
#include "models/line_evaluation.h"

namespace veltramond {

namespace {

bool sameFloat(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

bool sameCover(const std::optional<float>& a, const std::optional<float>& b) {
  if (!a || !b) return !a && !b;
  return sameFloat(*a, *b);
}

// The nominal line, and the lines changed from it, evaluated from terms
// formed once. A line on the nominal substrate keeps the nominal dispersion
// terms (they depend on er, f and h1 only), and, when its cover and thickness
// are nominal too, the nominal static terms; a line with another er or h1
// forms both.
class SensitivityLine {
 public:
  SensitivityLine(const CrossSection& line, float fGhz)
      : nominal_(line), fGhz_(fGhz), terms_(lineTerms(line, fGhz)) {}

  LineEvaluation nominal() const { return evaluateLine(terms_, nominal_.strips.baseWidthInch); }

  float impedance(const CrossSection& changed) const {
    const DispersionTerms& d = terms_.dispersion;
    const Substrate& substrate = changed.substrate;
    if (!sameFloat(substrate.er, d.er) || !sameFloat(substrate.heightInch, d.h1)) {
      return evaluateLine(changed, fGhz_).dispersive.impedanceOhm;
    }
    const float w = changed.strips.baseWidthInch;
    const bool nominalStatics =
        sameCover(changed.coverHeightInch, nominal_.coverHeightInch) &&
        sameFloat(changed.strips.thicknessInch, nominal_.strips.thicknessInch);
    const StaticLine s =
        nominalStatics ? staticLine(terms_.statics, w) : staticLine(staticTerms(changed), w);
    return dispersiveLine(d, s, w).impedanceOhm;
  }

 private:
  CrossSection nominal_;
  float fGhz_;
  LineTerms terms_;
};

}  // namespace

SensitivityAnalysis analyseSensitivities(const CrossSection& line, float fGhz) {
  const SensitivityLine evaluated(line, fGhz);
  const LineEvaluation nominal = evaluated.nominal();
  return {sensitivitySteps(evaluated, nominal.dispersive.impedanceOhm, line), nominal};
}

}  // namespace veltramond
