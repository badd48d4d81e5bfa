// Conductor, dielectric and radiation losses, unloaded Q and wavelength.
#pragma once

#include <optional>

#include "models/cross_section.h"

namespace veltramond {

// Losses are positive attenuations.
struct LineLosses {
  float conductorDbPerInch = 0;
  float dielectricDbPerInch = 0;
  float totalDbPerInch = 0;
  std::optional<float> unloadedQ;       // none where the line loses nothing (always at 0 GHz)
  std::optional<float> wavelengthInch;  // free-space wavelength; none at 0 GHz
  float radiationDbPerInch = 0;
};

// The losses of the line at fGhz, whose dispersive effective dielectric
// constant there is dispersiveEr. A conductivity of 0 means no conductor
// loss. The conductor loss sees a cover up to 10 substrate heights above the
// strip.
LineLosses lineLosses(const CrossSection& line, float fGhz, float dispersiveEr);

// The losses with their total and unloaded Q formed from their conductor,
// dielectric and radiation parts, on a line of guided wavelength
// guidedWavelengthInch.
LineLosses withTotal(LineLosses parts, float guidedWavelengthInch);

}  // namespace veltramond
