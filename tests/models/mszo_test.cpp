#include "models/mszo.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/msimp.h"
#include "tests/models/reference/reference_table.h"

namespace veltramond {
namespace {

// Every fn regime of the formulas (below 0.0001, 0.1 and 0.35, up to 75 and
// above) has rows in the table; at the thresholds themselves the switched
// terms vanish in single precision, so the table's regimes are what checks
// each branch.
TEST(MszoReference, AgreesWithTheDoublePrecisionTable) {
  const auto& table = reference::lineModels();
  ASSERT_GT(table.size(), 0u);
  reference::Worst eff, zof;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const float er = table.input(i, "er");
    const float f = table.input(i, "f");
    const float h1 = table.input(i, "h1");
    const float w = table.input(i, "w");
    Msimp1 m;
    msimp(m, er, h1, table.input(i, "h2"), table.input(i, "t"), w);
    Mszo1 z;
    mszo(z, m.ef, er, f, h1, w, m.zo);
    eff.add(z.eff, table.value(i, "eff"), 1e-5 * table.value(i, "eff"), i);
    zof.add(z.zof, table.value(i, "zof"), 1e-5 * table.value(i, "zof"), i);
  }
  EXPECT_LE(eff.ratio(), 1.0) << "eff " << eff.where();
  EXPECT_LE(zof.ratio(), 1.0) << "zof " << zof.where();
}

struct StaticCase {
  float er;
  float f;
};

class MszoStatic : public ::testing::TestWithParam<StaticCase> {};

// At zero frequency, and on an air substrate, the static values stand.
TEST_P(MszoStatic, KeepsTheStaticValuesExactly) {
  const auto c = GetParam();
  Mszo1 z{-1.0f, -1.0f};
  mszo(z, 6.5432f, c.er, c.f, 0.025f, 0.025f, 49.1234f);
  EXPECT_EQ(z.eff, 6.5432f);
  EXPECT_EQ(z.zof, 49.1234f);
}

INSTANTIATE_TEST_SUITE_P(Cases, MszoStatic,
                         ::testing::Values(StaticCase{9.8f, 0.0f}, StaticCase{1.0f, 40.0f},
                                           StaticCase{1.0f, 0.0f}));

// The effective dielectric constant rises with frequency, stays below the
// substrate's, and approaches it as the field draws into the substrate.
TEST(MszoPhysics, EffectiveConstantRisesTowardsTheSubstrate) {
  const float er = 9.8f;
  const float h1 = 0.025f;
  Msimp1 m;
  msimp(m, er, h1, 5.0f, 0.0f, h1);
  float previous = m.ef;
  for (float f = 5.0f; f <= 400.0f; f += 5.0f) {
    Mszo1 z;
    mszo(z, m.ef, er, f, h1, h1, m.zo);
    EXPECT_GT(z.eff, previous) << f << " GHz";
    EXPECT_LT(z.eff, er) << f << " GHz";
    previous = z.eff;
  }
  Mszo1 z;
  mszo(z, m.ef, er, 4000.0f, h1, h1, m.zo);
  EXPECT_LT(er - z.eff, 0.01f * (er - m.ef));
}

}  // namespace
}  // namespace veltramond
