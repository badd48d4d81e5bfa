#include "models/dielectric_loss.h"

namespace veltramond {

float dielectricLoss(float er, float eff, float tlos, float wg) {
  return (er * 27.2878f * (eff - 1.0f) * tlos) / ((er - 1.0f) * eff * wg);
}

}  // namespace veltramond
