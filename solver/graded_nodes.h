// Nodes along a straight segment, closer together towards a graded end (an
// edge or a bend): the panel next to it is that end's `first` long, and
// sizes grow by `growth` times the distance from it, up to `largest`.
// Towards a cut-off (far) end they keep growing by a fixed ratio once past
// the near field.
#pragma once

#include <vector>

#include "solver/outline.h"

namespace veltramond::solver {

struct NodeEnd {
  SegmentEnd kind = SegmentEnd::plain;
  double first = 0;  // the size of the panel next to a graded end
};

struct Grading {
  double growth = 0;
  double largest = 0;
};

// Positions measured from the segment's start, the first 0 and the last
// `length`.
std::vector<double> gradedNodes(double length, NodeEnd start, NodeEnd end, const Grading& grading);

}  // namespace veltramond::solver
