// Jansen's widening of coupled strips for their thickness (R. H. Jansen,
// IEEE MTT-26, 1978, pp. 75-82). The even mode sees a strip widened by a
// part of the single strip's widening du, the less the narrower the gap; the
// odd mode, whose field runs between the facing edges, is widened further by
// dt = T/(g er), the edges' share of a parallel plate of height t across the
// gap.
#include "models/pair_thickness.h"

#include <cmath>

namespace veltramond {

ModeWidths thickStripWidths(float er, float u, float g, float thicknessOverHeight,
                            float singleWidening) {
  if (thicknessOverHeight == 0.0f) return {u, u};
  const float du = singleWidening;
  const float dt = thicknessOverHeight / (g * er);
  const float even = u + du * (1.0f - 0.5f * std::exp(-0.69f * du / dt));
  return {even, even + dt};
}

}  // namespace veltramond
