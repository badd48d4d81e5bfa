// Cutoff frequencies of the lowest TE and TM higher-order modes, from the
// static line values.
#include "models/msmode.h"

#include <cmath>

#include "models/line_constants.h"

namespace veltramond {

namespace {

constexpr float ceiling = 99.9999f;  // highest TE cutoff; TM cutoff of an air line, GHz

}  // namespace

void msmode(Msmod1& msmod1, float ef, float er, float h1, float zo) {
  // TM mode of the substrate; an air substrate has none
  float tmc = ceiling;
  if (er != 1.0f) {
    tmc = (11.811f / (2.0f * pi * h1)) * std::sqrt(2.0f / (er - 1.0f)) * std::atan2(er, 1.0f);
  }

  // TE mode across the strip
  const float uo = 31.92f;  // permeability of free space, nH/inch
  float tec = zo * std::sqrt(er / ef) / (2.0f * h1 * uo);
  if (tec > ceiling) tec = ceiling;

  msmod1.tec = tec;
  msmod1.tmc = tmc;
}

}  // namespace veltramond
