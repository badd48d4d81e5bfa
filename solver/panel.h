// A panel: a straight piece of a conductor surface or of a dielectric
// interface carrying a constant surface charge density.
#pragma once

#include "solver/plane_point.h"

namespace veltramond::solver {

struct Panel {
  PlanePoint start;
  PlanePoint end;
  PlanePoint middle;   // the collocation point
  PlanePoint tangent;  // unit vector from start to end
  PlanePoint normal;   // unit vector to the left of the tangent
  double length = 0;
};

inline Panel makePanel(PlanePoint start, PlanePoint end) {
  Panel p;
  p.start = start;
  p.end = end;
  p.middle = 0.5 * (start + end);
  p.length = norm(end - start);
  p.tangent = (1.0 / p.length) * (end - start);
  p.normal = {-p.tangent.y, p.tangent.x};
  return p;
}

// The panel reflected in the symmetry plane x = 0 (its ends swapped, so that
// its normal is the reflection of the original's).
inline Panel mirroredPanel(const Panel& p) {
  return makePanel({-p.end.x, p.end.y}, {-p.start.x, p.start.y});
}

}  // namespace veltramond::solver
