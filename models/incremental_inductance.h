// Wheeler's incremental-inductance rule in the form the loss models use.
#pragma once

namespace veltramond {

// Conductor loss, dB/inch, of a line on a substrate of er from the sum of
// the relative impedance changes (1/Z) dZ/dx of the air-filled line, per
// inch, over its conductor boundaries (each with its sign and count), at the
// surface resistance rs (ohm): sqrt(er) (sum rs 8.686)/eta. Each boundary is
// moved by the factor `widen` of models/forward_difference.h.
float incrementalInductanceLoss(float er, float slopeSum, float rs);

}  // namespace veltramond
