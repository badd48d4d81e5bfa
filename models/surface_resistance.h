// Surface resistance of the strip metal at frequency, with the roughness
// correction of the loss model.
#pragma once

namespace veltramond {

// Surface resistance, ohm, at f (GHz) of a metal of conductivity res (S/m,
// not 0) whose surface has the RMS roughness sr (m): the smooth-surface
// value sqrt(pi f mu0/sigma) times 1 + (2/pi) arctan(1.4 (sr/skin depth)^2).
float roughSurfaceResistance(float f, float res, float sr);

}  // namespace veltramond
