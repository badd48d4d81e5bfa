#include "models/mode_cutoffs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "models/static_line.h"
#include "tests/models/reference/reference_table.h"

namespace veltramond {
namespace {

TEST(ModeCutoffsReference, AgreesWithTheDoublePrecisionTable) {
  const auto& table = reference::lineModels();
  ASSERT_GT(table.size(), 0u);
  reference::Worst tec, tmc;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const float er = table.input(i, "er");
    const float h1 = table.input(i, "h1");
    const StaticLine m =
        staticLine(er, h1, table.input(i, "h2"), table.input(i, "t"), table.input(i, "w"));
    const ModeCutoffs mod = modeCutoffs(m.effectiveEr, er, h1, m.impedanceOhm);
    tec.add(mod.teGhz, table.value(i, "tec"), 1e-5 * table.value(i, "tec"), i);
    tmc.add(mod.tmGhz, table.value(i, "tmc"), 1e-5 * table.value(i, "tmc"), i);
  }
  EXPECT_LE(tec.ratio(), 1.0) << "tec " << tec.where();
  EXPECT_LE(tmc.ratio(), 1.0) << "tmc " << tmc.where();
}

// On a thin substrate the TE cutoff is capped at 99.9999 GHz; the TM cutoff
// is not.
TEST(ModeCutoffs, TeCutoffIsCappedAndTmIsNot) {
  const ModeCutoffs mod = modeCutoffs(1.87f, 2.2f, 0.005f, 50.0f);  // TE about 170 GHz
  EXPECT_EQ(mod.teGhz, 99.9999f);
  // without the cap the transverse resonance stands as it is
  const double te = 50.0 * std::sqrt(2.2 / 1.87) / (2.0 * 0.005 * 31.92);
  EXPECT_NEAR(teCutoffGhz(1.87f, 2.2f, 0.005f, 50.0f), te, 1e-5 * te);
  const double tmc = 11.811 / (2.0 * 3.1415927 * 0.005) * std::sqrt(2.0 / 1.2) * std::atan(2.2);
  EXPECT_NEAR(mod.tmGhz, tmc, 1e-5 * tmc);
  EXPECT_GT(mod.tmGhz, 500.0f);
}

// An air substrate has no TM mode of its own: 99.9999 stands for it. The TE
// cutoff is zo/(2 h1 uo) since ef = 1.
TEST(ModeCutoffs, AirSubstrate) {
  const ModeCutoffs mod = modeCutoffs(1.0f, 1.0f, 0.1f, 100.0f);
  EXPECT_EQ(mod.tmGhz, 99.9999f);
  EXPECT_NEAR(mod.teGhz, 100.0 / (2.0 * 0.1 * 31.92), 1e-5);
}

// Just above air the TM cutoff grows without limit.
TEST(ModeCutoffs, TmCutoffIsNotLimitedNearAir) {
  const float er = 1.0001f;
  const ModeCutoffs mod = modeCutoffs(1.00005f, er, 0.025f, 100.0f);
  const double e = er;
  const double tmc = 11.811 / (2.0 * 3.1415927 * 0.025) * std::sqrt(2.0 / (e - 1.0)) * std::atan(e);
  EXPECT_NEAR(mod.tmGhz, tmc, 1e-5 * tmc);
  EXPECT_GT(mod.tmGhz, 8000.0f);
}

}  // namespace
}  // namespace veltramond
