// The boundary of the cross-section as straight segments: the strips'
// surfaces (a strip without thickness is one segment charged on both
// faces) and the interfaces between two different media, the infinite ones
// cut off far out. Every segment crossing the symmetry plane x = 0 is split
// there, so that the half x > 0 meshes exactly as the mirror of the other.
#pragma once

#include <vector>

#include "solver/enclosure.h"
#include "solver/plane_point.h"
#include "solver/section_shape.h"

namespace veltramond::solver {

enum class SurfaceKind { conductor, thinConductor, interface };

// How the panels meet a segment's end: graded finer towards an edge,
// corner or junction of media; plain where nothing is singular (the
// symmetry plane); growing outwards at a cut-off interface's far end.
enum class SegmentEnd { graded, plain, far };

struct Segment {
  PlanePoint start;
  PlanePoint end;
  SurfaceKind kind = SurfaceKind::interface;
  int strip = -1;              // the strip of a conductor surface, numbered from the left
  Medium front = Medium::air;  // the medium on the side of the left normal
  Medium back = Medium::air;   // the other side's (a thick strip's metal: unused)
  SegmentEnd startEnd = SegmentEnd::graded;
  SegmentEnd endEnd = SegmentEnd::graded;
};

struct Outline {
  std::vector<Segment> segments;
  Enclosure enclosure;
  double finestFeature = 1.0;  // the smallest length of the geometry, for the grading
  double cutOffX = 0;          // where the infinite interfaces end, on either side
};

// Interfaces between media of the same permittivity and no loss carry no
// charge and are left out.
Outline buildOutline(const SectionShape& shape);

}  // namespace veltramond::solver
