// The surface resistance of the strip metal, corrected for its roughness.
#pragma once

namespace veltramond {

// Surface resistance in ohms at fGhz of a metal of the given conductivity,
// raised by Hammerstad's roughness factor 1 + (2/pi) atan(1.4 (sr/sd)^2),
// with sr the RMS roughness and sd the skin depth, both in metres.
float roughSurfaceResistance(float fGhz, float conductivitySPerM, float roughnessM);

}  // namespace veltramond
