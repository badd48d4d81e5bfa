// The outline cut into panels, graded towards edges, corners and junctions
// of media, at a refinement level: each level halves every panel's size
// near the geometry, so that it roughly doubles their number there.
#pragma once

#include <cstddef>
#include <limits>
#include <vector>

#include "solver/enclosure.h"
#include "solver/outline.h"
#include "solver/panel.h"

namespace veltramond::solver {

// What a panel is part of: a strip's surface (the medium touching it in
// front) or an interface between the media in front and behind.
struct PanelRole {
  SurfaceKind kind = SurfaceKind::interface;
  int strip = -1;
  Medium front = Medium::air;
  Medium back = Medium::air;
};

// The strips' panels come first, then the interfaces'.
struct SurfaceMesh {
  std::vector<Panel> panels;
  std::vector<PanelRole> roles;
  Enclosure enclosure;
  int conductorPanels = 0;
  double cutOffX = 0;  // where the infinite interfaces end
  // The outline needs more panels than the bound it was meshed with: the
  // mesh was left unfinished and must not be solved.
  bool overBound = false;
};

enum class MeshExtent { wholeSection, halfSection };

// The half x > 0, or the whole cross-section as that half and its mirror
// image (so that the two are the same discrete problem). Meshing stops,
// with `overBound` set, as soon as the mesh would hold more than
// `panelBound` panels, so that the memory and time it takes stay bounded
// however fine the outline's features are against its size.
SurfaceMesh meshOutline(const Outline& outline, int level, MeshExtent extent, int stripCount,
                        std::size_t panelBound = std::numeric_limits<std::size_t>::max());

}  // namespace veltramond::solver
