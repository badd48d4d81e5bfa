// Frequency dispersion of the even- and odd-mode impedances of a coupled pair.
#pragma once

#include "models/pair_modes.h"
#include "models/pair_single_strip.h"

namespace veltramond {

struct ModeImpedances {
  float evenOhm = 0;
  float oddOhm = 0;
};

// The static impedances of both modes carried to the frequency of `single`
// (the single strip of the same width there), for strips of normalised width
// u and gap g on its substrate, given both modes statically and the odd
// mode's effective dielectric constant at the frequency; only for a
// dispersive `single`.
ModeImpedances dispersiveImpedances(float u, float g, const SingleStripAtFrequency& single,
                                    const PairModes& statics, float oddEr);

}  // namespace veltramond
