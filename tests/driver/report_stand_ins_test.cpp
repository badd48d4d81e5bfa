#include "driver/report_stand_ins.h"

#include <gtest/gtest.h>

#include "models/line_evaluation.h"
#include "models/line_losses.h"
#include "tests/support/cross_sections.h"

namespace veltramond {
namespace {

// A strip of W/H = 1 on a substrate 0.025" high under a cover 0.25" up.
LineLosses lossesOf(const CrossSection& line, float f) {
  return lineLosses(line, f, evaluateLine(line, f).dispersive.effectiveEr);
}

CrossSection stripWith(float er, float conductivitySPerM, float lossTangent) {
  return lossyLine(er, 0.025f, 0.25f, 0.0014f, 0.025f, lossTangent, conductivitySPerM, 5.08e-7f);
}

// At 0 GHz there is no wavelength, and no loss to form a Q from: the
// reports show 999.999 inch, and 999999.9 for a line of lossless materials,
// 0 for one with a conductor or a loss tangent.
TEST(ReportStandIns, ZeroFrequency) {
  struct Case {
    float conductivitySPerM;
    float lossTangent;
    float unloadedQ;
  };
  for (const Case c : {Case{0.0f, 0.0f, 999999.9f}, Case{5.8e7f, 0.0f, 0.0f},
                       Case{0.0f, 0.001f, 0.0f}, Case{5.8e7f, 0.001f, 0.0f}}) {
    const CrossSection line = stripWith(9.8f, c.conductivitySPerM, c.lossTangent);
    const LineLosses los = lossesOf(line, 0.0f);
    EXPECT_EQ(shownWavelengthInch(los), 999.999f);
    EXPECT_EQ(shownUnloadedQ(los, line), c.unloadedQ)
        << "res " << c.conductivitySPerM << ", tlos " << c.lossTangent;
  }
}

// An air line of a perfect conductor loses nothing at 10 GHz: the Q of a
// lossless line, unless a loss tangent was given; its wavelength is shown
// as it is.
TEST(ReportStandIns, LosslessAirLine) {
  CrossSection line = stripWith(1.0f, 0.0f, 0.0f);
  LineLosses los = lossesOf(line, 10.0f);
  EXPECT_EQ(shownUnloadedQ(los, line), 999999.9f);
  EXPECT_EQ(shownWavelengthInch(los), 11.811f / 10.0f);
  line = stripWith(1.0f, 0.0f, 0.001f);
  los = lossesOf(line, 10.0f);
  EXPECT_EQ(shownUnloadedQ(los, line), 0.0f);
}

// A line that loses shows its own Q.
TEST(ReportStandIns, LossyLineShowsItsQ) {
  const CrossSection line = stripWith(9.8f, 5.8e7f, 0.001f);
  const LineLosses los = lossesOf(line, 10.0f);
  ASSERT_TRUE(los.unloadedQ);
  EXPECT_EQ(shownUnloadedQ(los, line), *los.unloadedQ);
}

// The TE cutoff is shown capped at 99.9999 GHz, the TM cutoff is not; an
// air substrate has no TM mode, and 99.9999 stands for it.
TEST(ReportStandIns, Cutoffs) {
  ModeCutoffs cutoffs;
  cutoffs.teGhz = 170.0f;
  cutoffs.tmGhz = 532.0f;
  ModeCutoffs shown = shownCutoffs(cutoffs);
  EXPECT_EQ(shown.teGhz, 99.9999f);
  EXPECT_EQ(shown.tmGhz, 532.0f);

  cutoffs.teGhz = 23.9f;
  cutoffs.tmGhz.reset();
  shown = shownCutoffs(cutoffs);
  EXPECT_EQ(shown.teGhz, 23.9f);
  EXPECT_EQ(shown.tmGhz, 99.9999f);
}

}  // namespace
}  // namespace veltramond
