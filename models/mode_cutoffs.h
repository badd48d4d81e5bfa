// Cutoff frequencies of the first TE and TM higher-order modes.
#pragma once

namespace veltramond {

struct ModeCutoffs {
  float teGhz = 0;  // capped at 99.9999
  float tmGhz = 0;  // 99.9999 for an air substrate, which has no TM mode
};

// The cutoffs of the line whose static values are staticEr and
// staticImpedanceOhm, on the substrate (er, h1).
ModeCutoffs modeCutoffs(float staticEr, float er, float h1, float staticImpedanceOhm);

// The TE cutoff as it is, without the cap at 99.9999 GHz that the reports'
// field needs.
float teCutoffGhz(float staticEr, float er, float h1, float staticImpedanceOhm);

}  // namespace veltramond
