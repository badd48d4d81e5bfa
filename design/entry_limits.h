// The limits, defaults and unit conversions of a line's entries: the dialog
// takes its fallback for an entry outside them, the batch command refuses
// the row. Lengths in inches.
#pragma once

namespace veltramond::entry {

inline constexpr float smallestH1Inch = 0.001f;  // a substrate height lies above it
// The narrowest realizable strip: a width range of the dialog lies above
// it, and a width synthesis starts at or above it.
inline constexpr float smallestWidthInch = 0.0009f;
inline constexpr float smallestImpedanceOhm = 5.0f;  // a target impedance is at least this
inline constexpr float smallestEr = 1.0f;            // a substrate is at least air

// A synthesised width below this approaches the limit of manufacturing
// tolerances: the tables end there. The batch command holds both ways to
// it and to the gap's twin: an analysis takes a strip width or a pair's
// gap at or above it, and a synthesis whose width or gap falls below it
// fails, so that whatever one returns the other takes.
inline constexpr float narrowestMadeWidthInch = 0.0005f;
inline constexpr float narrowestMadeGapInch = 0.0005f;  // etched to the same tolerance

// No dielectric has a loss tangent above 1: beyond it the material
// conducts more current than it displaces, and the low-loss line formulas
// (attenuation proportional to tan delta) no longer hold.
inline constexpr float largestLossTangent = 1.0f;

// The conductivities of strip metals lie between these, in S/m. The lowest
// lies below every metal and conductive ink: bismuth 7.7e5, nichrome
// 9.1e5 and stainless steel 1.4e6 S/m, carbon inks of 10 to 100 ohms per
// square at 25 um some 400 to 4000 S/m. The highest lies above any normal
// metal at any temperature: copper is 5.8e7 S/m at room temperature, and
// the purest copper and aluminium at 4 K, residual-resistance ratios of
// 1e3 to 2e4, reach about 6e10 to 1e12 S/m (superconductors have none).
inline constexpr float smallestConductivitySPerM = 100.0f;
inline constexpr float largestConductivitySPerM = 1.0e13f;

// A 1-ounce copper strip with 5 micro-inches of roughness.
inline constexpr float defaultThicknessInch = 0.0014f;
inline constexpr float defaultConductivitySPerM = 58000000.0f;
inline constexpr float defaultRoughnessMicroInch = 5.0f;

// The RMS roughness in metres: micro-inches to inches, then inches to metres.
inline float roughnessMetres(float microInch) {
  const float inches = microInch * 0.000001f;
  return inches * 2.54f / 100.0f;
}

// The resistivity in micro-ohm cm that the reports show for a conductivity.
inline float resistivityMicroOhmCm(float conductivitySPerM) {
  const float perCm = conductivitySPerM / 100.0f;
  return 1000000.0f / perCm;
}

}  // namespace veltramond::entry
