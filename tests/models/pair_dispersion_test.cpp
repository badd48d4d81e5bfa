#include "models/pair_dispersion.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/line_evaluation.h"
#include "models/pair_analysis.h"
#include "models/pair_static.h"
#include "tests/models/pair_modes_check.h"
#include "tests/models/reference/pair_reference.h"
#include "tests/support/cross_sections.h"
#include "tests/support/pair_stackups.h"

namespace veltramond {
namespace {

// The table's frequencies reach f H = 40 GHz mm, beyond the formulas'
// range, where their terms are largest.
TEST(PairDispersionReference, AgreesWithTheDoublePrecisionTable) {
  const auto& table = reference::pairModels();
  expectModesAgreeWithTheTable(
      [&](std::size_t i) { return pairModesAt(reference::pair(table, i), table.input(i, "f")); },
      "_f");
}

// At zero frequency, and on an air substrate at any frequency, the static
// values stand exactly.
TEST(PairDispersion, KeepsTheStaticValuesWithoutDispersion) {
  for (const auto& [er, f] : {std::pair{9.8f, 0.0f}, std::pair{1.0f, 30.0f}}) {
    const CrossSection s = pairOf(losslessStackup(er, 0.025f, 0.0007f), 0.02f, 0.01f);
    const PairModes statics{{61.0f, 6.1f}, {41.0f, 5.1f}};
    const PairModes m = pairDispersive(s, statics, f);
    EXPECT_EQ(m.even.impedanceOhm, 61.0f);
    EXPECT_EQ(m.even.effectiveEr, 6.1f);
    EXPECT_EQ(m.odd.impedanceOhm, 41.0f);
    EXPECT_EQ(m.odd.effectiveEr, 5.1f);
  }
}

// Coupled strips carry more impedance in the even mode than in the odd one,
// at every frequency of the formulas' range (f H up to 25 GHz mm, here with
// H = 1 mm) on every substrate of it. Only for gaps up to 1.5 H: farther
// apart the modes barely differ, the odd-mode impedance is drawn to the
// single strip's and the even-mode one stays below it by the gap-free Q17 of
// its exponent, so that the two can cross.
TEST(PairDispersion, KeepsTheEvenModeImpedanceAboveTheOddInRange) {
  const float h = 1.0f / 25.4f;
  for (const float er : {2.2f, 6.15f, 9.8f, 12.9f, 18.0f}) {
    for (const float u : {0.1f, 0.5f, 1.0f, 2.0f, 5.0f, 10.0f}) {
      for (const float g : {0.1f, 0.5f, 1.0f, 1.5f}) {
        const CrossSection s = pairOf(losslessStackup(er, h, 0.0f), u * h, g * h);
        for (float f = 1.0f; f <= 25.0f; f += 1.0f) {
          const PairModes m = pairModesAt(s, f);
          EXPECT_GT(m.even.impedanceOhm, m.odd.impedanceOhm)
              << "er " << er << ", W/H " << u << ", S/H " << g << ", f H " << f << " GHz mm";
        }
      }
    }
  }
}

struct PairCase {
  float er;
  float u;  // W/H
  float g;  // S/H
};

std::ostream& operator<<(std::ostream& os, const PairCase& c) {
  return os << "er " << c.er << ", W/H " << c.u << ", S/H " << c.g;
}

class PairDispersionRise : public ::testing::TestWithParam<PairCase> {};

// As the frequency rises the field of both modes draws into the substrate:
// each effective dielectric constant rises from its static value, stays
// below the substrate's, and approaches it.
TEST_P(PairDispersionRise, EffectiveConstantsRiseTowardsTheSubstrate) {
  const auto c = GetParam();
  const float h = 0.025f;
  const CrossSection s = pairOf(losslessStackup(c.er, h, 0.0f), c.u * h, c.g * h);
  const PairModes statics = pairStatic(s);
  PairModes previous = statics;
  for (float f = 2.0f; f <= 200.0f; f += 2.0f) {
    const PairModes m = pairDispersive(s, statics, f);
    EXPECT_GT(m.even.effectiveEr, previous.even.effectiveEr) << f << " GHz";
    EXPECT_GT(m.odd.effectiveEr, previous.odd.effectiveEr) << f << " GHz";
    EXPECT_LT(m.even.effectiveEr, c.er) << f << " GHz";
    EXPECT_LT(m.odd.effectiveEr, c.er) << f << " GHz";
    previous = m;
  }
  const PairModes far = pairDispersive(s, statics, 4000.0f);
  EXPECT_LT(c.er - far.even.effectiveEr, 0.02f * (c.er - statics.even.effectiveEr));
  EXPECT_LT(c.er - far.odd.effectiveEr, 0.02f * (c.er - statics.odd.effectiveEr));
}

INSTANTIATE_TEST_SUITE_P(Pairs, PairDispersionRise,
                         ::testing::Values(PairCase{2.2f, 3.0f, 0.2f}, PairCase{4.4f, 1.0f, 1.0f},
                                           PairCase{9.8f, 0.5f, 0.1f}, PairCase{9.8f, 2.0f, 5.0f},
                                           PairCase{12.9f, 0.1f, 10.0f}));

class PairDispersionWideGap : public ::testing::TestWithParam<PairCase> {};

// Strips 1000 substrate heights apart disperse as the single strip: both
// effective dielectric constants follow its eff, and the odd-mode impedance
// its zof, to which it is drawn as g^-1.36 (Q23 grows as g^0.84 against
// (0.46 g)^2.2), here to within a few 1e-5. (The even-mode impedance is
// not: its exponent keeps a term of the strip width, Q17, that no gap
// removes.) Strips without thickness: the odd mode of thick strips keeps a
// widening that fades only as 1/g.
TEST_P(PairDispersionWideGap, FollowsTheSingleStrip) {
  const auto c = GetParam();
  const float h = 0.02f;
  const float w = c.u * h;
  const float t = 0.0f;
  const CrossSection s = losslessStackup(c.er, h, t);
  const float f = c.g;  // GHz here
  const PairModes m = pairModesAt(pairOf(s, w, 1000.0f * h), f);
  const DispersiveLine single = evaluateLine(coveredLine(c.er, h, 1000.0f * h, t, w), f).dispersive;
  const float eff = single.effectiveEr;
  const float zof = single.impedanceOhm;
  EXPECT_NEAR(m.even.effectiveEr, eff, 1e-5f * eff);
  EXPECT_NEAR(m.odd.effectiveEr, eff, 1e-5f * eff);
  EXPECT_NEAR(m.odd.impedanceOhm, zof, 5e-5f * zof);
}

// {er, W/H, f in GHz}
INSTANTIATE_TEST_SUITE_P(Lines, PairDispersionWideGap,
                         ::testing::Values(PairCase{2.2f, 3.0f, 10.0f}, PairCase{4.4f, 1.0f, 25.0f},
                                           PairCase{9.8f, 0.5f, 40.0f}));

}  // namespace
}  // namespace veltramond
