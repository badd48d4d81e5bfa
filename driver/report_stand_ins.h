// What the reports print where a model has no value, or one beyond its
// field: the stand-ins of the printed tables.
#pragma once

#include "models/cross_section.h"
#include "models/line_losses.h"
#include "models/mode_cutoffs.h"

namespace veltramond {

// The free-space wavelength, inch; 999.999 at 0 GHz, where there is none.
inline float shownWavelengthInch(const LineLosses& losses) {
  return losses.wavelengthInch.value_or(999.999f);
}

// The unloaded Q; where the line loses nothing at the frequency (always at
// 0 GHz), 999999.9 for a line of lossless materials and 0 otherwise.
inline float shownUnloadedQ(const LineLosses& losses, const CrossSection& line) {
  if (losses.unloadedQ) return *losses.unloadedQ;
  return line.metal.conductivitySPerM + line.substrate.lossTangent == 0.0f ? 999999.9f : 0.0f;
}

// The cutoffs as printed: the TE cutoff capped at 99.9999 GHz, and 99.9999 in
// place of the TM cutoff that an air substrate does not have.
inline ModeCutoffs shownCutoffs(const ModeCutoffs& cutoffs) {
  constexpr float ceiling = 99.9999f;
  ModeCutoffs shown = cutoffs;
  if (shown.teGhz > ceiling) shown.teGhz = ceiling;
  shown.tmGhz = cutoffs.tmGhz.value_or(ceiling);
  return shown;
}

}  // namespace veltramond
