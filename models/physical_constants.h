// Physical and unit constants of the line models, each with its unit in its
// name where it has one.
#pragma once

namespace veltramond {

inline constexpr float pi = 3.1415927f;
inline constexpr float freeSpaceImpedanceOhm = 376.73047f;  // eta
// Permeability of free space in H/m times 1e9: with a frequency in GHz and a
// conductivity in S/m it gives the skin depth in metres.
inline constexpr float mu0HPerMTimes1e9 = 1256.6f;
// Permeability of free space in nH/inch.
inline constexpr float mu0NhPerInch = 31.92f;
// The speed of light in inches per ns: the free-space wavelength in inches
// at 1 GHz.
inline constexpr float lightInchPerNs = 11.811f;
inline constexpr float mmPerInch = 25.4f;
inline constexpr float dbPerNeper = 8.686f;

}  // namespace veltramond
