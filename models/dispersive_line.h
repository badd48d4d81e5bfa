// Frequency dispersion of the effective dielectric constant and impedance.
#pragma once

#include "models/cross_section.h"
#include "models/static_line.h"

namespace veltramond {

// The values of one line at one frequency.
struct DispersiveLine {
  float effectiveEr = 0;   // effective dielectric constant at the frequency
  float impedanceOhm = 0;  // characteristic impedance at the frequency
};

// The static effective dielectric constant and impedance of the line
// (staticLine of it) carried to the frequency fGhz.
DispersiveLine dispersiveLine(const CrossSection& line, const StaticLine& statics, float fGhz);

}  // namespace veltramond
