// Nodes along a straight segment, closer together towards a graded end:
// the panel next to it is `first` long, and sizes grow by `growth` times
// the distance from it, up to `largest`. Towards a cut-off (far) end they
// keep growing by a fixed ratio once past the near field.
#pragma once

#include <vector>

#include "solver/outline.h"

namespace veltramond::solver {

struct Grading {
  double first = 0;
  double growth = 0;
  double largest = 0;
};

// Positions measured from the segment's start, the first 0 and the last
// `length`.
std::vector<double> gradedNodes(double length, SegmentEnd startEnd, SegmentEnd endEnd,
                                const Grading& grading);

}  // namespace veltramond::solver
