#include "solver/graded_nodes.h"

#include <algorithm>

namespace veltramond::solver {
namespace {

// Farther out than this many substrate heights along a cut-off interface
// the charge is smooth, and the panels grow by this ratio of their
// distance at every refinement level.
constexpr double farStart = 2.0;
constexpr double farGrowth = 0.3;

}  // namespace

std::vector<double> gradedNodes(double length, SegmentEnd startEnd, SegmentEnd endEnd,
                                const Grading& grading) {
  const bool reversed = startEnd == SegmentEnd::far;
  if (reversed) std::swap(startEnd, endEnd);
  const bool far = endEnd == SegmentEnd::far;
  const auto size = [&](double at) {
    double h = grading.largest;
    if (startEnd == SegmentEnd::graded) h = std::min(h, grading.first + grading.growth * at);
    if (endEnd == SegmentEnd::graded) {
      // the size that ends the panel at the graded size of its far end
      h = std::min(h, (grading.first + grading.growth * (length - at)) / (1.0 + grading.growth));
    }
    if (far) h = std::max(h, farGrowth * (at - farStart));
    return h;
  };
  std::vector<double> nodes{0.0};
  double at = 0.0;
  for (;;) {
    const double step = size(at);
    if (length - at <= 1.5 * step) break;
    at += step;
    nodes.push_back(at);
  }
  nodes.push_back(length);
  if (reversed) {
    for (double& n : nodes) n = length - n;
    std::reverse(nodes.begin(), nodes.end());
  }
  return nodes;
}

}  // namespace veltramond::solver
