// Keeps the static part of the section "Edge-coupled pairs" of
// docs/accuracy.md true: both modes of the zero-thickness pair model stay
// inside the bands of agreement with the finite-difference field solutions
// that the page states, gap by gap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "models/data/csv_records.h"
#include "models/pair_static.h"
#include "tests/models/pair_solver_agreement.h"
#include "tests/support/pair_stackups.h"

namespace veltramond {
namespace {

// One solved pair of tests/models/data/field-solver-coupled.csv.
struct SolvedPair {
  float er;
  float wOverH;
  float sOverH;
  PairModes solver;
};

const std::vector<SolvedPair>& solvedPairs() {
  static const std::vector<SolvedPair> pairs = data::readCsvRecords<
      SolvedPair>("models/data/field-solver-coupled.csv", [](const data::CsvRecord& c) {
    return SolvedPair{c.number("er"), c.number("w_over_h"), c.number("s_over_h"), solverModes(c)};
  });
  return pairs;
}

// Strips without thickness see the substrate only through W/H and S/H: any
// height will do.
PairModes ourPair(const SolvedPair& pair) {
  const float h = 1.0f;
  const float t = 0.0f;
  return pairStatic(pairOf(losslessStackup(pair.er, h, t), pair.wOverH * h, pair.sOverH * h));
}

// A row of the page's table of bands: every solved pair of one gap.
struct GapBands {
  const char* name;
  float sOverH;
  ModeBands bands;
};

class PairFieldSolverAgreement : public ::testing::TestWithParam<GapBands> {};

TEST_P(PairFieldSolverAgreement, StaysInsideTheStatedBands) {
  const GapBands& gap = GetParam();
  int atGap = 0;
  for (const auto& pair : solvedPairs()) {
    if (pair.sOverH != gap.sOverH) continue;
    ++atGap;
    SCOPED_TRACE(::testing::Message()
                 << "Er " << pair.er << ", W/H " << pair.wOverH << ", S/H " << pair.sOverH);
    expectModesInsideBands(ourPair(pair), pair.solver, gap.bands);
  }
  ASSERT_GT(atGap, 0) << "no solved pair at this gap: is the data file there?";
}

INSTANTIATE_TEST_SUITE_P(
    Gaps, PairFieldSolverAgreement,
    ::testing::Values(
        // Zodd, Zeven, even- and odd-mode effective dielectric constant, as
        // the page's table of bands
        GapBands{"Close", 0.2f, {{-0.3f, 0.1f}, {-0.3f, 1.0f}, {-0.4f, 0.3f}, {-0.2f, 0.4f}}},
        GapBands{"Near", 0.5f, {{-0.5f, 0.0f}, {-0.1f, 0.9f}, {-0.5f, 0.3f}, {-0.2f, 0.5f}}},
        GapBands{"Apart", 2.0f, {{-0.4f, 0.2f}, {0.1f, 0.8f}, {-0.7f, 1.0f}, {-0.4f, 0.1f}}}),
    [](const ::testing::TestParamInfo<GapBands>& tested) {
      return std::string(tested.param.name);
    });

}  // namespace
}  // namespace veltramond
