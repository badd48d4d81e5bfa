// Frequency dispersion of the even- and odd-mode effective dielectric
// constants of a coupled pair.
#pragma once

#include "models/pair_single_strip.h"

namespace veltramond {

struct ModePermittivities {
  float even = 0;
  float odd = 0;
};

// The static effective dielectric constants of both modes carried to the
// frequency of `single` (the single strip of the same width there), for
// strips of normalised width u and gap g on its substrate; only for a
// dispersive `single`.
ModePermittivities dispersivePermittivities(float u, float g, const SingleStripAtFrequency& single,
                                            const ModePermittivities& statics);

}  // namespace veltramond
