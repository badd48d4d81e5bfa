#include "batch/far_cover.h"

#include "models/static_line.h"

namespace veltramond::batch {

float coverFarthestOverHeight(LineSolver solver) {
  // The closed forms' top-cover correction stops there (the conductor
  // loss's sooner, at 10 heights), so a cover beyond it is none already.
  return solver == LineSolver::field ? fieldCoverFarthestOverHeight
                                     : coverCorrectionFarthestOverHeight;
}

bool dropFarCover(CrossSection& line, LineSolver solver) {
  if (!line.coverHeightInch) return false;
  const float overHeight = *line.coverHeightInch / line.substrate.heightInch;
  if (!(overHeight > coverFarthestOverHeight(solver))) return false;
  line.coverHeightInch.reset();
  return true;
}

}  // namespace veltramond::batch
