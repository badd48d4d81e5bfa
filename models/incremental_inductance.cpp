#include "models/incremental_inductance.h"

#include <cmath>

#include "models/line_constants.h"

namespace veltramond {

float incrementalInductanceLoss(float er, float slopeSum, float rs) {
  return std::sqrt(er) * (slopeSum * rs * dbPerNeper) / eta;
}

}  // namespace veltramond
