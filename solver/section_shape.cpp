#include "solver/section_shape.h"

namespace veltramond::solver {

SectionShape shapeOf(const CrossSection& s) {
  const double h = s.substrate.heightInch;
  const auto scaled = [h](float inch) { return static_cast<double>(inch) / h; };
  SectionShape shape;
  shape.baseWidth = scaled(s.strips.baseWidthInch);
  shape.thickness = scaled(s.strips.thicknessInch);
  shape.topWidth = shape.thickness > 0.0 ? scaled(s.strips.topWidthInch) : shape.baseWidth;
  if (s.strips.gapInch) shape.gap = scaled(*s.strips.gapInch);
  if (s.coverHeightInch) shape.coverAbove = scaled(*s.coverHeightInch);
  shape.media[static_cast<int>(Medium::substrate)] = {s.substrate.er, s.substrate.lossTangent};
  if (s.mask) {
    shape.maskOverSubstrate = scaled(s.mask->overSubstrateInch);
    shape.maskOverStrip = scaled(s.mask->overStripInch);
    shape.media[static_cast<int>(Medium::mask)] = {s.mask->er, s.mask->lossTangent};
  }
  return shape;
}

}  // namespace veltramond::solver
