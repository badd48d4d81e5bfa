#include "batch/te_cutoff.h"

#include <cmath>

namespace veltramond::batch {

float teCutoffGhz(float ef, float er, float h1, float zo) {
  const float uo = 31.92f;  // permeability of free space, nH/inch
  return zo * std::sqrt(er / ef) / (2.0f * h1 * uo);
}

}  // namespace veltramond::batch
