// One microstrip line as the design procedures take it: the substrate, the
// top cover, the strip and its metal. The strip width is not part of it: the
// reports sweep it, and the synthesis finds it.
#pragma once

namespace veltramond {

struct LineDesign {
  float er = 0;                 // relative dielectric constant of the substrate
  float h1 = 0;                 // substrate height, inch
  float h2 = 0;                 // top-cover height above the substrate, inch
  float t = 0;                  // strip thickness, inch (0: a strip without thickness)
  float lossTangent = 0;        // of the substrate
  float conductivitySPerM = 0;  // of the strip (0: no conductor loss)
  float roughnessM = 0;         // RMS surface roughness of the strip, metres
};

}  // namespace veltramond
