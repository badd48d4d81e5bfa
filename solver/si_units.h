// SI constants and unit factors of the field solver, in double precision.
#pragma once

#include <numbers>

namespace veltramond::solver {

inline constexpr double vacuumPermittivityFPerM = 8.8541878128e-12;
inline constexpr double vacuumPermeabilityHPerM = 1.25663706212e-6;
inline constexpr double freeSpaceImpedanceOhm = 376.730313668;
inline constexpr double metresPerInch = 0.0254;
inline constexpr double dbPerNeper = 20.0 / std::numbers::ln10;

}  // namespace veltramond::solver
