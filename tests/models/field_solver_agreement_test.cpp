// Keeps docs/accuracy.md true: the static model of zero-thickness lines stays
// inside the bands of agreement with the finite-difference field solutions that
// the page states, region by region of W/H and cover height.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "input/state.h"
#include "models/data/csv_records.h"
#include "models/static_line.h"
#include "tests/support/cross_sections.h"

namespace veltramond {
namespace {

// One solved line of tests/models/data/field-solver-microstrip.csv.
struct SolvedLine {
  float er;
  float wOverH;
  float coverGapOverH;
  float impedanceOhm;
  float effectiveEr;
};

std::vector<SolvedLine> readSolvedLines() {
  return data::readCsvRecords<SolvedLine>(
      "models/data/field-solver-microstrip.csv", [](const data::CsvRecord& c) {
        return SolvedLine{c.number("er"), c.number("w_over_h"), c.number("cover_gap_over_h"),
                          c.number("z0_ohm"), c.number("eps_eff")};
      });
}

// Our zero-thickness line for a solved case, at substrate height h1 (inch):
// the cover gap above the substrate surface is h2 itself.
StaticLine staticModel(const SolvedLine& line, float h1) {
  const float t = 0.0f;
  return staticLine(coveredLine(line.er, h1, line.coverGapOverH * h1, t, line.wOverH * h1));
}

float percentOff(float ours, float solver) {
  return 100.0f * (ours / solver - 1.0f);
}

// A region of the page's table and its bands, in percent of the solver's value.
// No substrate listed takes every substrate.
struct Band {
  const char* name;
  std::vector<float> ers;
  float wOverHMin;
  float wOverHMax;
  float coverGapOverH;
  float zoLow;
  float zoHigh;
  float efLow;
  float efHigh;
};

class FieldSolverAgreement : public ::testing::TestWithParam<Band> {
 protected:
  static void SetUpTestSuite() { solved = new std::vector<SolvedLine>(readSolvedLines()); }
  static void TearDownTestSuite() {
    delete solved;
    solved = nullptr;
  }

  static std::vector<SolvedLine> inRegion(const Band& band) {
    std::vector<SolvedLine> region;
    for (const auto& line : *solved) {
      const bool substrate = band.ers.empty() ||
                             std::find(band.ers.begin(), band.ers.end(), line.er) != band.ers.end();
      if (substrate && line.wOverH >= band.wOverHMin && line.wOverH <= band.wOverHMax &&
          line.coverGapOverH == band.coverGapOverH)
        region.push_back(line);
    }
    return region;
  }

  static std::vector<SolvedLine>* solved;
};

std::vector<SolvedLine>* FieldSolverAgreement::solved = nullptr;

TEST_P(FieldSolverAgreement, StaysInsideTheStatedBands) {
  const Band& band = GetParam();
  const auto region = inRegion(band);
  ASSERT_FALSE(region.empty()) << "no solved line in this region: is the data file there?";
  for (const auto& line : region) {
    SCOPED_TRACE(::testing::Message() << "Er " << line.er << ", W/H " << line.wOverH
                                      << ", cover gap " << line.coverGapOverH << " H");
    const StaticLine ours = staticModel(line, 1.0f);
    const float zoOff = percentOff(ours.impedanceOhm, line.impedanceOhm);
    const float efOff = percentOff(ours.effectiveEr, line.effectiveEr);
    EXPECT_GE(zoOff, band.zoLow);
    EXPECT_LE(zoOff, band.zoHigh);
    EXPECT_GE(efOff, band.efLow);
    EXPECT_LE(efOff, band.efHigh);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Regions, FieldSolverAgreement,
    ::testing::Values(
        // lines under a far cover (20 H), as the page's table of regions
        Band{"Narrowest", {}, 0.1f, 0.1f, 20.0f, -0.4f, 0.1f, -0.1f, 0.4f},
        Band{"Narrow", {}, 0.5f, 0.5f, 20.0f, -0.1f, 0.4f, -0.3f, 0.3f},
        Band{"Square", {}, 1.0f, 1.0f, 20.0f, 0.0f, 0.5f, -0.3f, 0.4f},
        Band{"Wide", {}, 2.0f, 5.0f, 20.0f, 0.0f, 0.6f, 0.2f, 0.7f},
        Band{"Widest", {2.2f, 9.8f}, 10.0f, 10.0f, 20.0f, 0.0f, 0.6f, 0.2f, 0.7f},
        Band{"OddSolvedPoint", {4.4f}, 10.0f, 10.0f, 20.0f, 0.4f, 0.6f, 1.2f, 1.5f},
        // near covers over the square strip
        Band{"CoverAt2H", {}, 1.0f, 1.0f, 2.0f, -0.1f, 0.3f, 0.5f, 1.1f},
        Band{"CoverAt5H", {}, 1.0f, 1.0f, 5.0f, 0.0f, 0.4f, -0.2f, 0.2f}),
    [](const ::testing::TestParamInfo<Band>& tested) { return std::string(tested.param.name); });

// The page compares at H = 1 inch and says any H gives the same: the
// zero-thickness model sees the line only through W/H and the cover's H2/H.
TEST(FieldSolverAgreementScale, SameResultsAtAThinSubstrate) {
  const auto solved = readSolvedLines();
  ASSERT_FALSE(solved.empty());
  for (const auto& line : solved) {
    SCOPED_TRACE(::testing::Message() << "Er " << line.er << ", W/H " << line.wOverH
                                      << ", cover gap " << line.coverGapOverH << " H");
    const StaticLine inch = staticModel(line, 1.0f);
    const StaticLine thin = staticModel(line, 0.025f);
    EXPECT_NEAR(thin.impedanceOhm, inch.impedanceOhm, 1e-5f * inch.impedanceOhm);
    EXPECT_NEAR(thin.effectiveEr, inch.effectiveEr, 1e-5f * inch.effectiveEr);
  }
}

}  // namespace
}  // namespace veltramond
