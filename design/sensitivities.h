// Normalised sensitivities of the dispersive impedance.
#pragma once

#include "models/line_evaluation.h"

namespace veltramond {

// The relative change of the dispersive impedance over the relative change
// of one design quantity.
struct Sensitivities {
  float toEr = 0;
  float toH1 = 0;
  float toH2 = 0;
  float toWidth = 0;
  float toThickness = 0;  // 0 for a strip of zero thickness
};

struct SensitivityAnalysis {
  Sensitivities sensitivities;
  LineEvaluation nominal;  // the line itself, from which every change is taken
};

// The sensitivities of the line (er, h1, h2, t) of width w at fGhz.
SensitivityAnalysis analyseSensitivities(float er, float fGhz, float h1, float h2, float t,
                                         float w);

}  // namespace veltramond
