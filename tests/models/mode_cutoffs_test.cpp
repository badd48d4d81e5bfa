#include "models/mode_cutoffs.h"

#include <gtest/gtest.h>

#include <cmath>

#include "driver/report_stand_ins.h"
#include "models/static_line.h"
#include "tests/models/reference/reference_table.h"
#include "tests/support/cross_sections.h"

namespace veltramond {
namespace {

TEST(ModeCutoffsReference, AgreesWithTheDoublePrecisionTable) {
  const auto& table = reference::lineModels();
  ASSERT_GT(table.size(), 0u);
  reference::Worst tec, tmc;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const float er = table.input(i, "er");
    const float h1 = table.input(i, "h1");
    const StaticLine m = staticLine(
        coveredLine(er, h1, table.input(i, "h2"), table.input(i, "t"), table.input(i, "w")));
    // the table holds the cutoffs as the reports show them
    const ModeCutoffs mod = shownCutoffs(modeCutoffs(Substrate{er, 0.0f, h1}, m));
    tec.add(mod.teGhz, table.value(i, "tec"), 1e-5 * table.value(i, "tec"), i);
    tmc.add(*mod.tmGhz, table.value(i, "tmc"), 1e-5 * table.value(i, "tmc"), i);
  }
  EXPECT_LE(tec.ratio(), 1.0) << "tec " << tec.where();
  EXPECT_LE(tmc.ratio(), 1.0) << "tmc " << tmc.where();
}

// On a thin substrate both cutoffs lie far above 100 GHz: the transverse
// resonance stands as it is (the reports cap it when they print it, tested
// in tests/driver/report_stand_ins_test.cpp).
TEST(ModeCutoffs, CutoffsAreNotCapped) {
  // TE about 170 GHz
  const ModeCutoffs mod = modeCutoffs(Substrate{2.2f, 0.0f, 0.005f}, staticValues(1.87f, 50.0f));
  const double te = 50.0 * std::sqrt(2.2 / 1.87) / (2.0 * 0.005 * 31.92);
  EXPECT_NEAR(mod.teGhz, te, 1e-5 * te);
  const double tmc = 11.811 / (2.0 * 3.1415927 * 0.005) * std::sqrt(2.0 / 1.2) * std::atan(2.2);
  ASSERT_TRUE(mod.tmGhz);
  EXPECT_NEAR(*mod.tmGhz, tmc, 1e-5 * tmc);
  EXPECT_GT(*mod.tmGhz, 500.0f);
}

// An air substrate has no TM mode of its own. The TE cutoff is zo/(2 h1 uo)
// since ef = 1.
TEST(ModeCutoffs, AirSubstrate) {
  const ModeCutoffs mod = modeCutoffs(Substrate{1.0f, 0.0f, 0.1f}, staticValues(1.0f, 100.0f));
  EXPECT_FALSE(mod.tmGhz);
  EXPECT_NEAR(mod.teGhz, 100.0 / (2.0 * 0.1 * 31.92), 1e-5);
}

// Just above air the TM cutoff grows without limit.
TEST(ModeCutoffs, TmCutoffIsNotLimitedNearAir) {
  const float er = 1.0001f;
  const ModeCutoffs mod = modeCutoffs(Substrate{er, 0.0f, 0.025f}, staticValues(1.00005f, 100.0f));
  const double e = er;
  const double tmc = 11.811 / (2.0 * 3.1415927 * 0.025) * std::sqrt(2.0 / (e - 1.0)) * std::atan(e);
  ASSERT_TRUE(mod.tmGhz);
  EXPECT_NEAR(*mod.tmGhz, tmc, 1e-5 * tmc);
  EXPECT_GT(*mod.tmGhz, 8000.0f);
}

}  // namespace
}  // namespace veltramond
