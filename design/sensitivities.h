// Normalised sensitivities of the dispersive impedance.
#pragma once

#include "models/cross_section.h"
#include "models/line_evaluation.h"

namespace veltramond {

// The relative change of the dispersive impedance over the relative change
// of one design quantity.
struct Sensitivities {
  float toEr = 0;
  float toH1 = 0;
  float toH2 = 0;  // 0 without a cover
  float toWidth = 0;
  float toThickness = 0;  // 0 for a strip of zero thickness
};

struct SensitivityAnalysis {
  Sensitivities sensitivities;
  LineEvaluation nominal;  // the line itself, from which every change is taken
};

// The sensitivities of the line at fGhz.
SensitivityAnalysis analyseSensitivities(const CrossSection& line, float fGhz);

}  // namespace veltramond
