#include "solver/surface_mesh.h"

#include <algorithm>
#include <cmath>

#include "solver/graded_nodes.h"

namespace veltramond::solver {
namespace {

// Panel sizes at level 0, in substrate heights: the first panel at a graded
// end (a fraction of the finest feature), the growth of the size with the
// distance from that end, and the largest panel on a finite segment. Each
// level halves the growth and the largest size and quarters the first,
// which about doubles the panels and cuts the error about fivefold.
constexpr double firstSize0 = 0.002;
constexpr double growth0 = 0.7;
constexpr double largestSize0 = 0.5;

}  // namespace

SurfaceMesh meshOutline(const Outline& outline, int level, MeshExtent extent, int stripCount) {
  const double halving = std::ldexp(1.0, -level);
  const Grading grading{firstSize0 * outline.finestFeature * halving * halving, growth0 * halving,
                        largestSize0 * halving};
  std::vector<Panel> panels;
  std::vector<PanelRole> roles;
  for (const Segment& segment : outline.segments) {
    if (segment.start.x + segment.end.x <= 0.0) continue;  // the other half
    const PlanePoint span = segment.end - segment.start;
    const std::vector<double> nodes =
        gradedNodes(norm(span), segment.startEnd, segment.endEnd, grading);
    const PlanePoint unit = (1.0 / norm(span)) * span;
    for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
      panels.push_back(
          makePanel(segment.start + nodes[k] * unit, segment.start + nodes[k + 1] * unit));
      roles.push_back({segment.kind, segment.strip, segment.front, segment.back});
    }
  }
  if (extent == MeshExtent::wholeSection) {
    const std::size_t half = panels.size();
    for (std::size_t k = 0; k < half; ++k) {
      panels.push_back(mirroredPanel(panels[k]));
      PanelRole role = roles[k];
      if (role.strip >= 0) role.strip = stripCount - 1 - role.strip;
      roles.push_back(role);
    }
  }
  // The strips' panels first.
  std::vector<std::size_t> order(panels.size());
  for (std::size_t k = 0; k < order.size(); ++k) order[k] = k;
  std::stable_partition(order.begin(), order.end(),
                        [&](std::size_t k) { return roles[k].kind != SurfaceKind::interface; });
  SurfaceMesh mesh;
  mesh.enclosure = outline.enclosure;
  mesh.cutOffX = outline.cutOffX;
  for (std::size_t k : order) {
    mesh.panels.push_back(panels[k]);
    mesh.roles.push_back(roles[k]);
    if (roles[k].kind != SurfaceKind::interface) ++mesh.conductorPanels;
  }
  return mesh;
}

}  // namespace veltramond::solver
