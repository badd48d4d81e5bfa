#include "models/dispersive_line.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/static_line.h"
#include "tests/models/reference/reference_table.h"
#include "tests/support/cross_sections.h"

namespace veltramond {
namespace {

// Every fn regime of the formulas (below 0.0001, 0.1 and 0.35, up to 75 and
// above) has rows in the table; at the thresholds themselves the switched
// terms vanish in single precision, so the table's regimes are what checks
// each branch.
TEST(DispersiveLineReference, AgreesWithTheDoublePrecisionTable) {
  const auto& table = reference::lineModels();
  ASSERT_GT(table.size(), 0u);
  reference::Worst eff, zof;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const float er = table.input(i, "er");
    const float f = table.input(i, "f");
    const float h1 = table.input(i, "h1");
    const float w = table.input(i, "w");
    const StaticLine m =
        staticLine(coveredLine(er, h1, table.input(i, "h2"), table.input(i, "t"), w));
    const DispersiveLine z =
        dispersiveLine(openStrip(er, h1, w), staticValues(m.effectiveEr, m.impedanceOhm), f);
    eff.add(z.effectiveEr, table.value(i, "eff"), 1e-5 * table.value(i, "eff"), i);
    zof.add(z.impedanceOhm, table.value(i, "zof"), 1e-5 * table.value(i, "zof"), i);
  }
  EXPECT_LE(eff.ratio(), 1.0) << "eff " << eff.where();
  EXPECT_LE(zof.ratio(), 1.0) << "zof " << zof.where();
}

struct StaticCase {
  float er;
  float f;
};

class DispersiveLineStatic : public ::testing::TestWithParam<StaticCase> {};

// At zero frequency, and on an air substrate, the static values stand.
TEST_P(DispersiveLineStatic, KeepsTheStaticValuesExactly) {
  const auto c = GetParam();
  const DispersiveLine z =
      dispersiveLine(openStrip(c.er, 0.025f, 0.025f), staticValues(6.5432f, 49.1234f), c.f);
  EXPECT_EQ(z.effectiveEr, 6.5432f);
  EXPECT_EQ(z.impedanceOhm, 49.1234f);
}

INSTANTIATE_TEST_SUITE_P(Cases, DispersiveLineStatic,
                         ::testing::Values(StaticCase{9.8f, 0.0f}, StaticCase{1.0f, 40.0f},
                                           StaticCase{1.0f, 0.0f}));

// The effective dielectric constant rises with frequency, stays below the
// substrate's, and approaches it as the field draws into the substrate.
TEST(DispersiveLinePhysics, EffectiveConstantRisesTowardsTheSubstrate) {
  const float er = 9.8f;
  const float h1 = 0.025f;
  const StaticLine m = staticLine(coveredLine(er, h1, 5.0f, 0.0f, h1));
  float previous = m.effectiveEr;
  for (float f = 5.0f; f <= 400.0f; f += 5.0f) {
    const DispersiveLine z =
        dispersiveLine(openStrip(er, h1, h1), staticValues(m.effectiveEr, m.impedanceOhm), f);
    EXPECT_GT(z.effectiveEr, previous) << f << " GHz";
    EXPECT_LT(z.effectiveEr, er) << f << " GHz";
    previous = z.effectiveEr;
  }
  const DispersiveLine z =
      dispersiveLine(openStrip(er, h1, h1), staticValues(m.effectiveEr, m.impedanceOhm), 4000.0f);
  EXPECT_LT(er - z.effectiveEr, 0.01f * (er - m.effectiveEr));
}

}  // namespace
}  // namespace veltramond
