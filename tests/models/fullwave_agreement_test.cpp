// Keeps the section "At frequency" of docs/accuracy.md true: our dispersive
// eff and zof and our dielectric loss ad stay inside the bands of agreement
// with the full-wave (FDTD) reference lines that the page states.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/data/csv_records.h"
#include "models/line_evaluation.h"
#include "models/line_losses.h"
#include "tests/support/cross_sections.h"

namespace veltramond {
namespace {

// One frequency of one simulated line of tests/models/data/fullwave-microstrip.csv.
struct SimulatedPoint {
  float er;
  float h1;
  float wOverH;
  float f;
  float effSolver;
  float zpiSolver;
  float zpiRiseSolver;  // percent above the line's first frequency
  float tand;
  float adSolver;
};

std::vector<SimulatedPoint> readSimulatedPoints() {
  return data::readCsvRecords<SimulatedPoint>("models/data/fullwave-microstrip.csv",
                                              [](const data::CsvRecord& c) {
                                                return SimulatedPoint{c.number("er"),
                                                                      c.number("h_inch"),
                                                                      c.number("w_over_h"),
                                                                      c.number("f_ghz"),
                                                                      c.number("eps_eff"),
                                                                      c.number("z_pi_ohm"),
                                                                      c.number("z_pi_rise_pct"),
                                                                      c.number("tand"),
                                                                      c.number("ad_db_per_inch")};
                                              });
}

struct Ours {
  float effectiveEr;
  float impedanceOhm;
  float dielectricDbPerInch;
};

// The simulated line is open above and has perfect conductors: the cover goes
// far beyond the reach of the static model's cover correction, and no
// conductor loss is computed.
Ours ourLine(const SimulatedPoint& p) {
  const float h2 = 1000.0f * p.h1;
  const float t = 0.0f;
  const float w = p.wOverH * p.h1;
  const float noConductorLoss = 0.0f;
  const float smooth = 0.0f;
  const LineEvaluation line = evaluateLine(coveredLine(p.er, p.h1, h2, t, w), p.f);
  const LineLosses losses =
      lineLosses(lossyLine(p.er, p.h1, h2, t, w, p.tand, noConductorLoss, smooth), p.f,
                 line.dispersive.effectiveEr);
  return {line.dispersive.effectiveEr, line.dispersive.impedanceOhm, losses.dielectricDbPerInch};
}

float percentOff(float ours, float solver) {
  return 100.0f * (ours / solver - 1.0f);
}

// A row of the page's table of bands: one substrate, all its widths and
// frequencies. eff, zof and ad: ours / solver - 1 in percent; the rise of zof
// from the line's first frequency (1 GHz): ours minus the solver's, in
// percentage points.
struct Band {
  const char* name;
  float er;
  float effLow;
  float effHigh;
  float zofLow;
  float zofHigh;
  float zofRiseLow;
  float zofRiseHigh;
  float adLow;
  float adHigh;
};

class FullwaveAgreement : public ::testing::TestWithParam<Band> {
 protected:
  static void SetUpTestSuite() { points = new std::vector<SimulatedPoint>(readSimulatedPoints()); }
  static void TearDownTestSuite() {
    delete points;
    points = nullptr;
  }
  static std::vector<SimulatedPoint>* points;
};

std::vector<SimulatedPoint>* FullwaveAgreement::points = nullptr;

bool sameLine(const SimulatedPoint& a, const SimulatedPoint& b) {
  return a.er == b.er && a.h1 == b.h1 && a.wOverH == b.wOverH;
}

TEST_P(FullwaveAgreement, StaysInsideTheStatedBands) {
  const Band& band = GetParam();
  int onSubstrate = 0;
  for (const auto& p : *points) {
    if (p.er != band.er) continue;
    ++onSubstrate;
    const SimulatedPoint* first = &p;
    for (const auto& q : *points)
      if (sameLine(q, p) && q.f < first->f) first = &q;
    SCOPED_TRACE(::testing::Message() << "Er " << p.er << ", H " << p.h1 << " inch, W/H "
                                      << p.wOverH << ", " << p.f << " GHz");
    const Ours ours = ourLine(p);
    const Ours oursFirst = ourLine(*first);
    const float effOff = percentOff(ours.effectiveEr, p.effSolver);
    const float zofOff = percentOff(ours.impedanceOhm, p.zpiSolver);
    const float zofRiseOff =
        percentOff(ours.impedanceOhm, oursFirst.impedanceOhm) - p.zpiRiseSolver;
    const float adOff = percentOff(ours.dielectricDbPerInch, p.adSolver);
    EXPECT_GE(effOff, band.effLow);
    EXPECT_LE(effOff, band.effHigh);
    EXPECT_GE(zofOff, band.zofLow);
    EXPECT_LE(zofOff, band.zofHigh);
    EXPECT_GE(zofRiseOff, band.zofRiseLow);
    EXPECT_LE(zofRiseOff, band.zofRiseHigh);
    EXPECT_GE(adOff, band.adLow);
    EXPECT_LE(adOff, band.adHigh);
  }
  ASSERT_GT(onSubstrate, 0) << "no simulated line on this substrate: is the data file there?";
}

INSTANTIATE_TEST_SUITE_P(
    Substrates, FullwaveAgreement,
    ::testing::Values(
        // eff, zof, zof's rise from 1 GHz, ad: as the page's table of bands
        Band{"Er2p2", 2.2f, -0.5f, 0.1f, -0.7f, 0.8f, -0.9f, 0.1f, -2.0f, 1.4f},
        Band{"Er4p4", 4.4f, -0.8f, 0.1f, -0.4f, 1.2f, -0.7f, 0.9f, -5.3f, 0.7f},
        Band{"Er9p8", 9.8f, -0.4f, 0.4f, 0.1f, 1.1f, -0.2f, 0.6f, -5.0f, 0.7f}),
    [](const ::testing::TestParamInfo<Band>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace veltramond
