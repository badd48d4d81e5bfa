// The potential and the electric field that a panel carrying a unit surface
// charge density sets up at a point, in vacuum inside the enclosure (the
// ground plane by its image; the cover by the Green's function of a line
// charge between two grounded plates). Units: the permittivity of free
// space is 1, so a potential in volts is a charge per unit length over ε0.
#pragma once

#include <array>

#include "solver/enclosure.h"
#include "solver/panel.h"
#include "solver/plane_point.h"

namespace veltramond::solver {

// The factors of the plates' Green's function that depend on one point
// alone: with k = pi/2D (D the cover's height), sin ky, cos ky, exp(kx) and
// exp(-kx). A point and a source point then need no sine, cosine or
// exponential of their own, but for sources farther sideways than the
// products of these exponentials can hold.
struct CoverPhase {
  double kx = 0;
  double sinKy = 0;
  double cosKy = 1;
  double expKx = 1;
  double expMinusKx = 1;
};

// A point where influences are evaluated, with its cover phase (under a
// cover).
struct FieldPoint {
  PlanePoint at;
  CoverPhase phase;
};

FieldPoint fieldPoint(const Enclosure& enclosure, PlanePoint at);

// The nodes of the panel's quadrature rules (of 1, 2 and 4 points, in that
// order) and, under a cover, their cover phases: computed once per panel,
// used for every point the panel is seen from.
inline constexpr int sourceNodeCount = 7;

struct SourcePanel {
  Panel panel;
  std::array<PlanePoint, sourceNodeCount> nodes;
  std::array<CoverPhase, sourceNodeCount> phases;
};

SourcePanel sourcePanel(const Enclosure& enclosure, const Panel& panel);

double panelPotential(const Enclosure& enclosure, const SourcePanel& source, const FieldPoint& at);

// The field's principal value when the point is the panel's own middle:
// the jump of the normal field across the panel's own charge is left out.
PlanePoint panelField(const Enclosure& enclosure, const SourcePanel& source, const FieldPoint& at);

}  // namespace veltramond::solver
