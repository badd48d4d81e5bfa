// A point or vector of the cross-section plane: x across the board, y up
// from the ground plane.
#pragma once

#include <cmath>

namespace veltramond::solver {

struct PlanePoint {
  double x = 0;
  double y = 0;
};

inline PlanePoint operator+(PlanePoint a, PlanePoint b) {
  return {a.x + b.x, a.y + b.y};
}
inline PlanePoint operator-(PlanePoint a, PlanePoint b) {
  return {a.x - b.x, a.y - b.y};
}
inline PlanePoint operator*(double s, PlanePoint a) {
  return {s * a.x, s * a.y};
}
inline double dot(PlanePoint a, PlanePoint b) {
  return a.x * b.x + a.y * b.y;
}
inline double norm(PlanePoint a) {
  return std::sqrt(a.x * a.x + a.y * a.y);
}

}  // namespace veltramond::solver
