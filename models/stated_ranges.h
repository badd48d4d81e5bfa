// The ranges within which the authors of the closed forms state their
// accuracy (docs/models.md gives the papers). Outside them the formulas
// still give numbers, but no one has checked them there.
#pragma once

namespace veltramond::stated_range {

// The static single strip, Hammerstad and Jensen 1980: 0.01 <= W/H <= 100,
// er < 128.
inline constexpr float staticSmallestWidthOverHeight = 0.01f;
inline constexpr float staticLargestWidthOverHeight = 100.0f;
inline constexpr float staticErBelow = 128.0f;

// The single strip at frequency: the narrower of Kirschning and Jansen 1982
// (effective dielectric constant: 0.1 <= W/H <= 100, er <= 20,
// H/wavelength <= 0.13) and Jansen and Kirschning 1983 (impedance:
// 0.1 <= W/H <= 10, er <= 18, H/wavelength <= 0.15), the wavelength that of
// free space.
inline constexpr float dispersionSmallestWidthOverHeight = 0.1f;
inline constexpr float dispersionLargestWidthOverHeight = 10.0f;
inline constexpr float dispersionLargestEr = 18.0f;
inline constexpr float dispersionLargestHeightOverWavelength = 0.13f;

// The edge-coupled pair, Kirschning and Jansen 1984: 0.1 <= W/H <= 10,
// 0.1 <= S/H <= 10, er <= 18, f H up to about 25 GHz mm.
inline constexpr float pairSmallestOverHeight = 0.1f;  // W/H and S/H
inline constexpr float pairLargestOverHeight = 10.0f;
inline constexpr float pairLargestEr = 18.0f;
inline constexpr float pairLargestFrequencyHeightGhzMm = 25.0f;

}  // namespace veltramond::stated_range
