// Dielectric loss of a quasi-TEM line and the wavelengths it is formed from.
#pragma once

#include <cmath>

#include "models/physical_constants.h"

namespace veltramond {

// Free-space wavelength, inch, at fGhz.
inline float freeSpaceWavelength(float fGhz) {
  return lightInchPerNs / fGhz;
}

// Guided wavelength, inch, of a line of effective dielectric constant eff.
inline float guidedWavelength(float wl, float eff) {
  return wl / std::sqrt(eff);
}

// Dielectric loss, dB/inch, of a line of effective dielectric constant eff
// on a substrate of er (not 1) and loss tangent tlos, at the guided
// wavelength wg (inch): pi tlos nepers per wavelength in the substrate,
// times the filling factor er (eff - 1)/(eff (er - 1)).
float dielectricLoss(float er, float eff, float tlos, float wg);

// dielectricLoss at the guided wavelength of fGhz (not 0).
inline float dielectricLossAt(float er, float eff, float tlos, float fGhz) {
  return dielectricLoss(er, eff, tlos, guidedWavelength(freeSpaceWavelength(fGhz), eff));
}

}  // namespace veltramond
