// The potential and the electric field that a panel carrying a unit surface
// charge density sets up at a point, in vacuum inside the enclosure (the
// ground plane by its image; the cover by the Green's function of a line
// charge between two grounded plates). Units: the permittivity of free
// space is 1, so a potential in volts is a charge per unit length over ε0.
#pragma once

#include "solver/enclosure.h"
#include "solver/panel.h"
#include "solver/plane_point.h"

namespace veltramond::solver {

double panelPotential(const Enclosure& enclosure, const Panel& source, PlanePoint at);

// The field's principal value when the point is the panel's own middle:
// the jump of the normal field across the panel's own charge is left out.
PlanePoint panelField(const Enclosure& enclosure, const Panel& source, PlanePoint at);

}  // namespace veltramond::solver
