// The grounded metal around the cross-section: the ground plane at y = 0
// and, when the line is covered, a grounded cover at y = coverY.
#pragma once

#include <optional>

namespace veltramond::solver {

struct Enclosure {
  std::optional<double> coverY;
};

}  // namespace veltramond::solver
