// Normalised sensitivities of the dispersive impedance: the relative change
// of zof over the relative change of one design quantity, by a forward
// difference with the quantity enlarged by 0.1 %. The order of the
// evaluations is in design/mssen_steps.h.
#include "design/mssen.h"

#include "design/mssen_steps.h"
#include "models/line_evaluation.h"

namespace veltramond {

namespace {

// The nominal line, evaluated at its own and at the enlarged width, from
// terms formed once; the lines with a perturbed quantity in full.
class SensitivityLine {
 public:
  SensitivityLine(Results& r, float er, float f, float h1, float h2, float t)
      : r_(r), nominal_(lineTerms(er, f, h1, h2, t)) {}

  void nominal(float w) { evaluateLine(r_, nominal_, w); }
  void perturbed(float er, float f, float h1, float h2, float t, float w) {
    evaluateLine(r_, er, f, h1, h2, t, w);
  }

 private:
  Results& r_;
  LineTerms nominal_;
};

}  // namespace

void mssen(Results& r, float er, float f, float h1, float h2, float t, float w) {
  SensitivityLine line(r, er, f, h1, h2, t);
  sensitivitySteps(r, line, er, f, h1, h2, t, w);
}

}  // namespace veltramond
