// An edge-coupled microstrip pair: two equal strips side by side on the
// single strip's substrate, open above (no cover).
#pragma once

namespace veltramond {

// The substrate and the strip metal, as of the single strip; the widths of
// the strips and the gap between them are not part of it: the analysis
// takes them, the synthesis finds them.
struct PairStackup {
  float er = 0;                           // relative dielectric constant of the substrate
  float heightInch = 0;                   // substrate height H1
  float thicknessInch = 0;                // strip thickness (0: strips without thickness)
  float lossTangent = 0;                  // of the substrate
  float conductivitySiemensPerMetre = 0;  // of the strips (0: no conductor loss)
  float roughnessMetre = 0;               // RMS surface roughness of the strips
};

// The two strips: each strip's width and the gap between their facing edges.
struct PairStrips {
  float widthInch = 0;
  float gapInch = 0;
};

}  // namespace veltramond
