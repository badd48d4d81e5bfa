#include "solver/surface_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "solver/graded_nodes.h"

namespace veltramond::solver {
namespace {

// Panel sizes at level 0, as fractions of the length scale at the end
// (Segment::startScale): the first panel at a strip's edge or corner and at
// a bend of the dielectric interfaces; the growth of the size with the
// distance from that end, on the strips and, slower, on the interfaces
// (whose bound charge next to a strip's base corner is what limits the
// accuracy of a thick strip on a substrate); and the largest panel on a
// finite segment, in substrate heights and in the section's length scale,
// whichever is less (the field varies on that scale: across a fine-pitch
// pair's gap, under a low cover). Each level halves the growth and the
// largest size and quarters the first sizes, which about doubles the panels
// and cuts the error three- to fivefold.
constexpr double firstAtEdge0 = 0.001;
constexpr double firstAtBend0 = 0.2;
constexpr double stripGrowth0 = 1.4;
constexpr double interfaceGrowth0 = 0.84;
constexpr double largestSize0 = 0.5;
constexpr double largestInScales0 = 1.0;

// How far from an edge, corner or bend the largest size holds, in the
// section's length scale (no more than a substrate height); the same at
// every level. Farther in, the middle of a strip or a gap many
// heights wide, the charge has settled to that of a wide strip (the
// parallel-plate value under it, an isolated plate's over it) or of a strip
// standing alone, and the panels may grow with the distance as they do
// towards a cut-off end. Strips up to 20 heights wide and gaps up to 20
// heights (20 gaps or cover clearances, where these are less than a
// height) mesh as with a fixed largest size.
constexpr double nearReachInScales = 10.0;

// Under a cover the plates' Green's function varies over a plate spacing
// along x, which a panel's quadrature must resolve: no panel grows past
// this many spacings (the cover's height over the ground).
constexpr double longestInSpacings = 1.0;

}  // namespace

SurfaceMesh meshOutline(const Outline& outline, int level, MeshExtent extent, int stripCount,
                        std::size_t panelBound) {
  const double halving = std::ldexp(1.0, -level);
  const auto end = [&](SegmentEnd kind, double scale) {
    const double first = kind == SegmentEnd::edge ? firstAtEdge0 : firstAtBend0;
    return NodeEnd{kind, first * scale * halving * halving};
  };
  const double nearReach = nearReachInScales * outline.scale;
  double longest = std::numeric_limits<double>::infinity();
  if (outline.enclosure.coverY) longest = longestInSpacings * *outline.enclosure.coverY;
  // the half's share of the bound (a whole section is two mirrored halves)
  const std::size_t halfBound = extent == MeshExtent::wholeSection ? panelBound / 2 : panelBound;
  std::vector<Panel> panels;
  std::vector<PanelRole> roles;
  for (const Segment& segment : outline.segments) {
    if (segment.start.x + segment.end.x <= 0.0) continue;  // the other half
    if (panels.size() > halfBound) break;
    const PlanePoint span = segment.end - segment.start;
    const double largest = std::min(largestSize0, largestInScales0 * outline.scale);
    const double growth0 = segment.kind == SurfaceKind::interface ? interfaceGrowth0 : stripGrowth0;
    const std::vector<double> nodes =
        gradedNodes(norm(span), end(segment.startEnd, segment.startScale),
                    end(segment.endEnd, segment.endScale),
                    Grading{growth0 * halving, largest * halving, nearReach, longest,
                            halfBound - panels.size()});
    const PlanePoint unit = (1.0 / norm(span)) * span;
    for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
      panels.push_back(
          makePanel(segment.start + nodes[k] * unit, segment.start + nodes[k + 1] * unit));
      roles.push_back({segment.kind, segment.strip, segment.front, segment.back});
    }
  }
  if (panels.size() > halfBound) {
    SurfaceMesh unfinished;
    unfinished.overBound = true;
    return unfinished;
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
