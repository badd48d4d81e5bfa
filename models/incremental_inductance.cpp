#include "models/incremental_inductance.h"

#include <cmath>

#include "models/physical_constants.h"

namespace veltramond {

float incrementalInductanceLoss(float er, float slopeSum, float rs) {
  return std::sqrt(er) * (slopeSum * rs * dbPerNeper) / freeSpaceImpedanceOhm;
}

}  // namespace veltramond
