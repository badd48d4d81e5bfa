#include "solver/geometry_fault.h"

#include <cmath>

namespace veltramond {

const char* describeGeometryFault(GeometryFault fault) {
  switch (fault) {
    case GeometryFault::substrateHeight:
      return "the substrate height must be above zero";
    case GeometryFault::substrateEr:
      return "the substrate's Er must be at least 1";
    case GeometryFault::lossTangent:
      return "a loss tangent must not be negative";
    case GeometryFault::baseWidth:
      return "the strip width must be above zero";
    case GeometryFault::topWidth:
      return "the strip's top width must be above zero and no wider than its base";
    case GeometryFault::thickness:
      return "the strip thickness must not be negative";
    case GeometryFault::gap:
      return "the gap between the strips must be above zero";
    case GeometryFault::maskThickness:
      return "a solder mask thickness must not be negative";
    case GeometryFault::maskEr:
      return "the solder mask's Er must be at least 1";
    case GeometryFault::cover:
      return "the cover must stand above the strips and the mask";
    case GeometryFault::metal:
      return "the conductivity and the roughness must not be negative";
    case GeometryFault::frequency:
      return "the frequency must not be negative";
  }
  return "the cross-section cannot be solved";
}

namespace solver {
namespace {

// True when x is a finite number satisfying the test; NaN and infinities fail.
template <typename Test>
bool finiteAnd(float x, Test test) {
  return std::isfinite(x) && test(x);
}

}  // namespace

std::optional<GeometryFault> findGeometryFault(const CrossSection& s, double frequencyGhz) {
  const auto positive = [](float x) { return x > 0.0f; };
  const auto nonNegative = [](float x) { return x >= 0.0f; };
  const auto atLeastOne = [](float x) { return x >= 1.0f; };
  if (!finiteAnd(s.substrate.heightInch, positive)) return GeometryFault::substrateHeight;
  if (!finiteAnd(s.substrate.er, atLeastOne)) return GeometryFault::substrateEr;
  if (!finiteAnd(s.substrate.lossTangent, nonNegative)) return GeometryFault::lossTangent;
  if (!finiteAnd(s.strips.baseWidthInch, positive)) return GeometryFault::baseWidth;
  if (!finiteAnd(s.strips.thicknessInch, nonNegative)) return GeometryFault::thickness;
  if (s.strips.thicknessInch > 0.0f && !finiteAnd(s.strips.topWidthInch, [&](float x) {
        return x > 0.0f && x <= s.strips.baseWidthInch;
      })) {
    return GeometryFault::topWidth;
  }
  if (s.strips.gapInch && !finiteAnd(*s.strips.gapInch, positive)) return GeometryFault::gap;
  float maskTop = 0.0f;
  if (s.mask) {
    if (!finiteAnd(s.mask->overSubstrateInch, nonNegative) ||
        !finiteAnd(s.mask->overStripInch, nonNegative)) {
      return GeometryFault::maskThickness;
    }
    if (!finiteAnd(s.mask->er, atLeastOne)) return GeometryFault::maskEr;
    if (!finiteAnd(s.mask->lossTangent, nonNegative)) return GeometryFault::lossTangent;
    maskTop = s.mask->overSubstrateInch;
  }
  if (s.coverHeightInch) {
    const float stripTop = s.strips.thicknessInch + (s.mask ? s.mask->overStripInch : 0.0f);
    if (!finiteAnd(*s.coverHeightInch, [&](float x) { return x > stripTop && x > maskTop; })) {
      return GeometryFault::cover;
    }
  }
  if (!finiteAnd(s.metal.conductivitySPerM, nonNegative) ||
      !finiteAnd(s.metal.roughnessM, nonNegative)) {
    return GeometryFault::metal;
  }
  if (!std::isfinite(frequencyGhz) || frequencyGhz < 0.0) return GeometryFault::frequency;
  return std::nullopt;
}

}  // namespace solver
}  // namespace veltramond
