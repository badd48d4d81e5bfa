// Keeps the full-wave part of the section "Edge-coupled pairs" of
// docs/accuracy.md true: both modes of the pair model at frequency stay inside
// the bands of agreement with the FDTD simulations of open pairs that the page
// states, substrate by substrate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/data/csv_records.h"
#include "models/pair_analysis.h"
#include "tests/models/pair_solver_agreement.h"
#include "tests/support/pair_stackups.h"

namespace veltramond {
namespace {

// One frequency of one simulated pair of tests/models/data/fullwave-coupled.csv;
// its impedances are power-current impedances of one strip, as ours.
struct SimulatedPair {
  float er;
  float h1;
  float wOverH;
  float sOverH;
  float f;
  PairModes solver;
};

const std::vector<SimulatedPair>& simulatedPairs() {
  static const std::vector<SimulatedPair> pairs = data::readCsvRecords<SimulatedPair>(
      "models/data/fullwave-coupled.csv", [](const data::CsvRecord& c) {
        return SimulatedPair{c.number("er"),       c.number("h_inch"), c.number("w_over_h"),
                             c.number("s_over_h"), c.number("f_ghz"),  solverModes(c)};
      });
  return pairs;
}

// The simulated strips have no thickness and perfect conductors on a
// lossless substrate, open above as the pair model is.
PairModes ourPair(const SimulatedPair& p) {
  const float t = 0.0f;
  return pairModesAt(pairOf(losslessStackup(p.er, p.h1, t), p.wOverH * p.h1, p.sOverH * p.h1), p.f);
}

// A row of the page's table of bands: every frequency of the pair on one
// substrate.
struct SubstrateBands {
  const char* name;
  float er;
  ModeBands bands;
};

class PairFullwaveAgreement : public ::testing::TestWithParam<SubstrateBands> {};

TEST_P(PairFullwaveAgreement, StaysInsideTheStatedBands) {
  const SubstrateBands& substrate = GetParam();
  int onSubstrate = 0;
  for (const auto& p : simulatedPairs()) {
    if (p.er != substrate.er) continue;
    ++onSubstrate;
    SCOPED_TRACE(::testing::Message() << "Er " << p.er << ", H " << p.h1 << " inch, W/H "
                                      << p.wOverH << ", S/H " << p.sOverH << ", " << p.f << " GHz");
    expectModesInsideBands(ourPair(p), p.solver, substrate.bands);
  }
  ASSERT_GT(onSubstrate, 0) << "no simulated pair on this substrate: is the data file there?";
}

INSTANTIATE_TEST_SUITE_P(
    Substrates, PairFullwaveAgreement,
    ::testing::Values(
        // Zodd, Zeven, even- and odd-mode effective dielectric constant, as
        // the page's table of bands
        SubstrateBands{"Er2p2", 2.2f, {{-0.6f, 0.6f}, {-0.3f, 0.6f}, {-0.6f, 0.0f}, {-0.3f, 0.2f}}},
        SubstrateBands{"Er4p4", 4.4f, {{-0.6f, 0.4f}, {0.2f, 1.1f}, {-0.6f, 0.2f}, {-0.9f, 0.2f}}},
        SubstrateBands{"Er9p8", 9.8f, {{-0.4f, 0.5f}, {0.3f, 0.9f}, {-0.4f, 0.4f}, {-0.5f, 0.3f}}}),
    [](const ::testing::TestParamInfo<SubstrateBands>& tested) {
      return std::string(tested.param.name);
    });

}  // namespace
}  // namespace veltramond
