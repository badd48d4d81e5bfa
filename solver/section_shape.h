// The cross-section in the solver's own terms: double precision, every
// length in substrate heights (the ground plane at y = 0, the substrate's
// surface at y = 1), the media by their relative permittivities and loss
// tangents. Capacitances per unit length do not depend on the scale.
#pragma once

#include <array>
#include <optional>

#include "models/cross_section.h"

namespace veltramond::solver {

enum class Medium { substrate, mask, air };
inline constexpr int mediumCount = 3;

struct Dielectric {
  double er = 1.0;
  double lossTangent = 0.0;
};

struct SectionShape {
  double baseWidth = 0;
  double topWidth = 0;
  double thickness = 0;
  std::optional<double> gap;                // a pair of strips
  std::optional<double> coverAbove;         // the cover's height above the substrate
  std::optional<double> maskOverSubstrate;  // present with a mask
  double maskOverStrip = 0;
  std::array<Dielectric, mediumCount> media;  // indexed by Medium

  const Dielectric& medium(Medium m) const { return media[static_cast<int>(m)]; }
  bool masked() const { return maskOverSubstrate.has_value(); }
  int stripCount() const { return gap ? 2 : 1; }
};

// The cross-section in substrate heights (a strip without thickness takes
// its base width on both faces).
SectionShape shapeOf(const CrossSection& section);

}  // namespace veltramond::solver
