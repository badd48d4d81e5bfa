// Conductor, dielectric and radiation losses, unloaded Q and wavelength.
#pragma once

namespace veltramond {

// Losses are positive attenuations.
struct LineLosses {
  float conductorDbPerInch = 0;
  float dielectricDbPerInch = 0;
  float totalDbPerInch = 0;
  float unloadedQ = 0;
  float wavelengthInch = 0;  // free-space wavelength; 999.999 at zero frequency
  float radiationDbPerInch = 0;
};

// The losses of the strip of width w at fGhz, whose dispersive effective
// dielectric constant there is dispersiveEr. A conductivity of 0 means no
// conductor loss; the roughness is the RMS height in metres.
LineLosses lineLosses(float er, float fGhz, float h1, float h2, float conductivitySPerM,
                      float roughnessM, float t, float lossTangent, float w, float dispersiveEr);

}  // namespace veltramond
