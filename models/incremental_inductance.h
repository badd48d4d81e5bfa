// Wheeler's incremental-inductance rule in the form the loss model uses.
#pragma once

namespace veltramond {

inline constexpr float dbPerNeper = 8.686f;

// The factor by which each conductor boundary of the air-filled line is
// moved, in turn, to form the impedance changes.
inline constexpr float boundaryStep = 1.001f;

// Conductor loss, dB/inch, of a line on a substrate of er from the sum of
// the relative impedance changes (1/Z) dZ/dx of the air-filled line, per
// inch, over its conductor boundaries (each with its sign and count), at the
// surface resistance rs (ohm): sqrt(er) (sum rs 8.686)/eta.
float incrementalInductanceLoss(float er, float slopeSum, float rs);

}  // namespace veltramond
