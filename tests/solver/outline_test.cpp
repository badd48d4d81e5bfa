// A coated trapezoid's outline: the mask grown over a sloped side meets the
// layer over the substrate at one point, from which that layer's surface
// runs level and whole to the cut-off. Any sliver of surface there (a
// crossing computed a rounding off the level, a grown strip's foot left as
// a vertex under the layer) would set the mesh's grading scale at both of
// its ends, far finer than the geometry.
#include "solver/outline.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace veltramond::solver
