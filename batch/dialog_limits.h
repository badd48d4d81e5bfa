// The limits the design dialog puts on a line, which the batch command
// checks its rows against (inch and ohm).
#pragma once

namespace veltramond::batch {

inline constexpr float smallestH1 = 0.001f;      // h1 must lie above it
inline constexpr float smallestWidth = 0.0009f;  // w must lie above it: the narrowest realizable
inline constexpr float smallestZ = 5.0f;         // z must be at least this
inline constexpr float smallestEr = 1.0f;

}  // namespace veltramond::batch
