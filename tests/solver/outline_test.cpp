// A coated trapezoid's outline: the mask grown over a sloped side meets the
// layer over the substrate at one point, from which that layer's surface
// runs level and whole to the cut-off. Any sliver of surface there (a
// crossing computed a rounding off the level, a grown strip's foot left as
// a vertex under the layer) would set the mesh's grading scale at both of
// its ends, far finer than the geometry.
#include "solver/outline.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace veltramond::solver {
namespace {

struct CoatedTrapezoid {
  const char* name;
  float topWidthMil;
};

class CoatedTrapezoidOutline : public testing::TestWithParam<CoatedTrapezoid> {};

// 18 mil at the base, T 2.8 mil on 10 mil, under 1 mil of mask over the
// substrate and 1.5 mil over the strip, in the solver's terms.
TEST_P(CoatedTrapezoidOutline, MaskSurfaceHasNoSliver) {
  constexpr float mil = 0.001f;
  CrossSection section;
  section.substrate = {4.2f, 0.0f, 10.0f * mil};
  section.strips = {18.0f * mil, GetParam().topWidthMil * mil, 2.8f * mil, std::nullopt};
  section.mask = SolderMask{1.0f * mil, 1.5f * mil, 3.5f, 0.0f};
  const SectionShape shape = shapeOf(section);
  const double level = 1.0 + *shape.maskOverSubstrate;

  std::vector<Segment> maskSurface;  // the half x > 0
  for (const Segment& s : buildOutline(shape).segments) {
    // No feature of this section is shorter than the layer over the substrate.
    EXPECT_GE(norm(s.end - s.start), *shape.maskOverSubstrate)
        << "(" << s.start.x << ", " << s.start.y << ") to (" << s.end.x << ", " << s.end.y << ")";
    if (s.front == Medium::air && s.back == Medium::mask && s.start.x + s.end.x > 0.0) {
      maskSurface.push_back(s);
    }
  }
  // Over the strip, down its grown side, and along the layer.
  ASSERT_EQ(maskSurface.size(), 3u);
  const Segment& layer = maskSurface.back();
  EXPECT_EQ(layer.start.y, level);
  EXPECT_EQ(layer.end.y, level);
  EXPECT_EQ(maskSurface[1].end.x, layer.start.x);
  EXPECT_EQ(maskSurface[1].end.y, level);
}

INSTANTIATE_TEST_SUITE_P(Slopes, CoatedTrapezoidOutline,
                         testing::Values(CoatedTrapezoid{"Etched", 16.0f},
                                         CoatedTrapezoid{"BarelySloped", 17.9f},
                                         CoatedTrapezoid{"AHairFromUpright", 17.999f}),
                         [](const auto& test) { return std::string(test.param.name); });

// A bare strip (or pair) with the mask's layer over the substrate level
// with its top, or a little above it: the mask's surface towards the air
// runs over the substrate beside the strips and, when above the top, over
// the tops too, but never along the metal.
struct LevelNearTheTop {
  const char* name;
  float topWidthMil;
  std::optional<float> gapMil;
  float aboveTopMil;  // the layer's level over the strip's top
};

class MaskLevelNearTheTop : public testing::TestWithParam<LevelNearTheTop> {};

// 7 mil at the base (a pair's strips 6.4), T 1.4 mil on 4 mil, no coat of
// its own over the strip.
SectionShape levelNearTheTop(const LevelNearTheTop& c) {
  constexpr float mil = 0.001f;
  CrossSection section;
  section.substrate = {4.4f, 0.0f, 4.0f * mil};
  const float base = c.gapMil ? 6.4f : 7.0f;
  section.strips = {base * mil, c.topWidthMil * mil, 1.4f * mil,
                    c.gapMil ? std::optional(*c.gapMil * mil) : std::nullopt};
  section.mask = SolderMask{(1.4f + c.aboveTopMil) * mil, 0.0f, 3.5f, 0.0f};
  return shapeOf(section);
}

TEST_P(MaskLevelNearTheTop, TheSurfaceCoversTheLayerAndLeavesTheMetal) {
  const SectionShape shape = levelNearTheTop(GetParam());
  const Outline outline = buildOutline(shape);
  const double level = 1.0 + *shape.maskOverSubstrate;
  const double top = 1.0 + shape.thickness;
  const double stripCentre = shape.gap ? 0.5 * (*shape.gap + shape.baseWidth) : 0.0;
  const double topRight = stripCentre + 0.5 * shape.topWidth;
  const double topLeft = stripCentre - 0.5 * shape.topWidth;  // of the strip in x > 0

  double covered = 0.0;  // the length of mask surface in the half x > 0
  for (const Segment& s : outline.segments) {
    if (!(s.front == Medium::air && s.back == Medium::mask) || s.start.x + s.end.x <= 0.0) {
      continue;
    }
    EXPECT_EQ(s.start.y, level);
    EXPECT_EQ(s.end.y, level);
    covered += s.end.x - s.start.x;
    const double middle = 0.5 * (s.start.x + s.end.x);
    if (level == top) {
      EXPECT_FALSE(middle > topLeft && middle < topRight)
          << "mask surface on the strip's top, from " << s.start.x << " to " << s.end.x;
    }
  }
  // Flush: beside the tops only; above: from the symmetry plane on.
  const double tops = shape.gap ? shape.topWidth : 0.5 * shape.topWidth;
  EXPECT_NEAR(covered, level == top ? outline.cutOffX - tops : outline.cutOffX, 1e-9);
}

// Above the top, the surface bends over each top corner, graded towards it
// on the scale of its height there.
class MaskLevelAboveTheTop : public testing::TestWithParam<LevelNearTheTop> {};

TEST_P(MaskLevelAboveTheTop, TheSurfaceIsGradedOverTheCorners) {
  const SectionShape shape = levelNearTheTop(GetParam());
  const double level = 1.0 + *shape.maskOverSubstrate;
  const double height = level - (1.0 + shape.thickness);
  const double stripCentre = shape.gap ? 0.5 * (*shape.gap + shape.baseWidth) : 0.0;
  for (const double cornerX :
       {stripCentre - 0.5 * shape.topWidth, stripCentre + 0.5 * shape.topWidth}) {
    if (cornerX <= 0.0) continue;
    bool found = false;
    for (const Segment& s : buildOutline(shape).segments) {
      if (s.kind != SurfaceKind::interface || s.end.x != cornerX || s.end.y != level) continue;
      found = true;
      EXPECT_EQ(s.endEnd, SegmentEnd::bend);
      EXPECT_DOUBLE_EQ(s.endScale, height);
    }
    EXPECT_TRUE(found) << "no bend over the corner at x = " << cornerX;
  }
}

const LevelNearTheTop kFlush[] = {
    {"FlushSingle", 7.0f, std::nullopt, 0.0f},
    {"FlushTrapezoid", 5.6f, std::nullopt, 0.0f},
    {"FlushPair", 6.4f, 5.0f, 0.0f},
    {"FlushTrapezoidalPair", 5.0f, 5.0f, 0.0f},
};
const LevelNearTheTop kAbove[] = {
    {"AHairAboveASingle", 7.0f, std::nullopt, 1e-4f},
    {"ATenthAboveATrapezoid", 5.6f, std::nullopt, 0.1f},
    {"AHairAboveAPair", 6.4f, 5.0f, 1e-4f},
};
const auto caseName = [](const auto& test) { return std::string(test.param.name); };

INSTANTIATE_TEST_SUITE_P(Flush, MaskLevelNearTheTop, testing::ValuesIn(kFlush), caseName);
INSTANTIATE_TEST_SUITE_P(Above, MaskLevelNearTheTop, testing::ValuesIn(kAbove), caseName);
INSTANTIATE_TEST_SUITE_P(Above, MaskLevelAboveTheTop, testing::ValuesIn(kAbove), caseName);

}  // namespace
}  // namespace veltramond::solver
