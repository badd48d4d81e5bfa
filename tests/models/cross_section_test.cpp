#include "models/cross_section.h"

#include <gtest/gtest.h>

namespace veltramond {
namespace {

TEST(CrossSection, RectangularStripsAreAsWideAtTheTop) {
  const Strips single = rectangularStrips(0.01f, 0.0014f);
  EXPECT_EQ(single.baseWidthInch, 0.01f);
  EXPECT_EQ(single.topWidthInch, 0.01f);
  EXPECT_EQ(single.thicknessInch, 0.0014f);
  EXPECT_FALSE(single.gapInch);

  CrossSection pair;
  pair.strips = rectangularStrips(0.01f, 0.0014f, 0.005f);
  EXPECT_TRUE(pair.isPair());
  EXPECT_EQ(pair.strips.gapInch, 0.005f);
}

// A sweep or a synthesis varies the width and keeps the rest of the line:
// the top of an etched strip stays narrower by as much as before.
TEST(CrossSection, WithWidthKeepsTheEtchAndTheRest) {
  CrossSection line;
  line.substrate = {4.4f, 0.02f, 0.004f};
  line.coverHeightInch = 0.04f;
  line.metal = {5.8e7f, 5.08e-7f};
  line.strips = {0.006f, 0.005f, 0.0014f, 0.004f};
  line.mask = SolderMask{0.0005f, 0.001f, 3.5f, 0.025f};

  const CrossSection wider = withWidth(line, 0.01f);
  EXPECT_EQ(wider.strips.baseWidthInch, 0.01f);
  EXPECT_FLOAT_EQ(wider.strips.topWidthInch, 0.009f);
  EXPECT_EQ(wider.strips.thicknessInch, 0.0014f);
  EXPECT_EQ(wider.strips.gapInch, 0.004f);
  EXPECT_EQ(wider.substrate.er, 4.4f);
  EXPECT_EQ(wider.coverHeightInch, 0.04f);
  EXPECT_EQ(wider.metal.conductivitySPerM, 5.8e7f);
  ASSERT_TRUE(wider.mask);
  EXPECT_EQ(wider.mask->overStripInch, 0.001f);

  const CrossSection apart = withGap(line, 0.008f);
  EXPECT_EQ(apart.strips.gapInch, 0.008f);
  EXPECT_EQ(apart.strips.baseWidthInch, 0.006f);

  // a rectangle stays one, exactly
  line.strips.topWidthInch = line.strips.baseWidthInch;
  EXPECT_EQ(withWidth(line, 0.0123f).strips.topWidthInch, 0.0123f);
}

}  // namespace
}  // namespace veltramond
