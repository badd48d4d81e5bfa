// The cutoff frequency of the first TE mode across the strip.
#pragma once

namespace veltramond::batch {

// In GHz, from the static effective dielectric constant ef, the substrate's
// er, its height h1 (inch) and the static impedance zo: the formula of
// msmode without the cap at 99.9999 GHz that the report's field needs, so
// that the batch writes the cutoff of a thin substrate as it is.
float teCutoffGhz(float ef, float er, float h1, float zo);

}  // namespace veltramond::batch
