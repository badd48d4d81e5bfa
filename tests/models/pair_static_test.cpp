#include "models/pair_static.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/static_line.h"
#include "tests/models/pair_modes_check.h"
#include "tests/models/reference/pair_reference.h"
#include "tests/support/cross_sections.h"
#include "tests/support/pair_stackups.h"

namespace veltramond {
namespace {

constexpr float kOpen = 1000.0f;  // cover heights of an open single strip

PairModes staticPair(float er, float h, float t, float w, float s) {
  return pairStatic(pairOf(losslessStackup(er, h, t), w, s));
}

TEST(PairStaticReference, AgreesWithTheDoublePrecisionTable) {
  const auto& table = reference::pairModels();
  expectModesAgreeWithTheTable([&](std::size_t i) { return pairStatic(reference::pair(table, i)); },
                               "");
}

struct LineCase {
  float er;
  float u;  // W/H
  float t;  // inch, on H = 0.025 inch
};

std::ostream& operator<<(std::ostream& os, const LineCase& c) {
  return os << "er " << c.er << ", W/H " << c.u << ", t " << c.t;
}

struct WideGapCase {
  LineCase line;
  float oddTolerance;  // relative
};

class PairStaticWideGap : public ::testing::TestWithParam<WideGapCase> {};

// Strips 1000 substrate heights apart no longer couple: both modes are the
// single strip (with its thickness correction for a thick strip). The
// coupling terms left at that gap are below 1e-5 of the impedance, but for
// two of the odd mode's: the widening of the facing edges of thick strips,
// T/(g er), fades only as 1/g, and for wide strips Q10 fades only as about
// g^-1.3 (its power of u grows with ln g), leaving 3e-4 at W/H = 8.
TEST_P(PairStaticWideGap, BothModesAreTheSingleStrip) {
  const auto [c, odd] = GetParam();
  const float h = 0.025f;
  const float w = c.u * h;
  const PairModes m = staticPair(c.er, h, c.t, w, 1000.0f * h);
  const StaticLine single = staticLine(coveredLine(c.er, h, kOpen * h, c.t, w));
  const float zo = single.impedanceOhm;
  const float ef = single.effectiveEr;
  EXPECT_NEAR(m.even.impedanceOhm, zo, 1e-5f * zo);
  EXPECT_NEAR(m.odd.impedanceOhm, zo, odd * zo);
  EXPECT_NEAR(m.even.effectiveEr, ef, 1e-5f * ef);
  EXPECT_NEAR(m.odd.effectiveEr, ef, odd * ef);
}

INSTANTIATE_TEST_SUITE_P(Lines, PairStaticWideGap,
                         ::testing::Values(WideGapCase{{2.2f, 0.2f, 0.0f}, 1e-5f},
                                           WideGapCase{{4.4f, 1.0f, 0.0f}, 1e-5f},
                                           WideGapCase{{9.8f, 3.0f, 0.0f}, 1e-5f},
                                           WideGapCase{{12.9f, 8.0f, 0.0f}, 4e-4f},
                                           WideGapCase{{4.4f, 1.0f, 0.0014f}, 1e-4f},
                                           WideGapCase{{9.8f, 0.3f, 0.0007f}, 1e-4f}));

class PairStaticAir : public ::testing::TestWithParam<LineCase> {};

// In air both modes travel at the speed of light: both effective
// dielectric constants are exactly 1, at every gap.
TEST_P(PairStaticAir, BothEffectiveConstantsAreOne) {
  const auto c = GetParam();
  const float h = 0.025f;
  for (const float g : {0.05f, 0.3f, 1.0f, 4.0f, 20.0f}) {
    const PairModes m = staticPair(1.0f, h, c.t, c.u * h, g * h);
    EXPECT_EQ(m.even.effectiveEr, 1.0f) << "S/H " << g;
    EXPECT_EQ(m.odd.effectiveEr, 1.0f) << "S/H " << g;
  }
}

INSTANTIATE_TEST_SUITE_P(Widths, PairStaticAir,
                         ::testing::Values(LineCase{1.0f, 0.1f, 0.0f}, LineCase{1.0f, 2.0f, 0.0f},
                                           LineCase{1.0f, 0.1f, 0.0014f},
                                           LineCase{1.0f, 2.0f, 0.0028f}));

class PairStaticGap : public ::testing::TestWithParam<LineCase> {};

// As the gap closes, the odd mode's field is drawn in between the strips
// (more capacitance: its impedance falls) and the even mode's strips shield
// each other (less capacitance: its impedance rises). Over the whole sweep
// the even mode's impedance lies above the odd mode's.
TEST_P(PairStaticGap, OddFallsAndEvenRisesAsTheGapCloses) {
  const auto c = GetParam();
  const float h = 0.025f;
  PairModes previous = staticPair(c.er, h, c.t, c.u * h, 10.0f * h);
  for (float g = 9.0f; g >= 0.05f; g *= 0.9f) {
    const PairModes m = staticPair(c.er, h, c.t, c.u * h, g * h);
    EXPECT_LT(m.odd.impedanceOhm, previous.odd.impedanceOhm) << "S/H " << g;
    EXPECT_GT(m.even.impedanceOhm, previous.even.impedanceOhm) << "S/H " << g;
    EXPECT_GT(m.even.impedanceOhm, m.odd.impedanceOhm) << "S/H " << g;
    previous = m;
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, PairStaticGap,
                         ::testing::Values(LineCase{2.2f, 0.1f, 0.0f}, LineCase{4.4f, 1.0f, 0.0f},
                                           LineCase{9.8f, 3.0f, 0.0f}, LineCase{12.9f, 10.0f, 0.0f},
                                           LineCase{4.4f, 1.0f, 0.0014f},
                                           LineCase{9.8f, 0.3f, 0.0007f}));

// A strip 1e-10 inch thick is a thin strip: the thickness path joins the
// zero-thickness one (the widening is of the order of T ln(1/T), here
// about 1e-7 of the width).
TEST(PairStaticThickness, VanishingThicknessJoinsTheThinStrips) {
  for (const float g : {0.1f, 1.0f, 5.0f}) {
    const PairModes thin = staticPair(6.15f, 0.025f, 0.0f, 0.025f, g * 0.025f);
    const PairModes barely = staticPair(6.15f, 0.025f, 1e-10f, 0.025f, g * 0.025f);
    EXPECT_NEAR(barely.even.impedanceOhm, thin.even.impedanceOhm, 1e-4f * thin.even.impedanceOhm);
    EXPECT_NEAR(barely.odd.impedanceOhm, thin.odd.impedanceOhm, 1e-4f * thin.odd.impedanceOhm);
    EXPECT_NEAR(barely.even.effectiveEr, thin.even.effectiveEr, 1e-5f);
    EXPECT_NEAR(barely.odd.effectiveEr, thin.odd.effectiveEr, 1e-5f);
  }
}

// Thicker strips hold more charge on their edges: both impedances fall, and
// the field the edges add lies in air, so both effective constants fall too.
TEST(PairStaticThickness, ThickerStripsLowerBothModes) {
  const float h = 0.025f;
  const PairModes thin = staticPair(9.8f, h, 0.0f, h, 0.5f * h);
  const PairModes thick = staticPair(9.8f, h, 0.0028f, h, 0.5f * h);
  EXPECT_LT(thick.even.impedanceOhm, thin.even.impedanceOhm);
  EXPECT_LT(thick.odd.impedanceOhm, thin.odd.impedanceOhm);
  EXPECT_LT(thick.even.effectiveEr, thin.even.effectiveEr);
  EXPECT_LT(thick.odd.effectiveEr, thin.odd.effectiveEr);
}

}  // namespace
}  // namespace veltramond
