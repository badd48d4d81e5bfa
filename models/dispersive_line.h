// Frequency dispersion of the effective dielectric constant and impedance.
#pragma once

namespace veltramond {

// The values of one line at one frequency.
struct DispersiveLine {
  float effectiveEr = 0;   // effective dielectric constant at the frequency
  float impedanceOhm = 0;  // characteristic impedance at the frequency
};

// The static effective dielectric constant and impedance of the strip of
// width w (from staticLine) carried to the frequency fGhz.
DispersiveLine dispersiveLine(float staticEr, float er, float fGhz, float h1, float w,
                              float staticImpedanceOhm);

}  // namespace veltramond
