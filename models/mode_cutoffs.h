// Cutoff frequencies of the first TE and TM higher-order modes.
#pragma once

#include <optional>

#include "models/cross_section.h"
#include "models/static_line.h"

namespace veltramond {

struct ModeCutoffs {
  float teGhz = 0;
  std::optional<float> tmGhz;  // none for an air substrate, which has no TM mode
};

// The cutoffs of the line of static values `statics` on `substrate`.
ModeCutoffs modeCutoffs(const Substrate& substrate, const StaticLine& statics);

}  // namespace veltramond
