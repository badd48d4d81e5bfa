// Keeps the switching rules of docs/accuracy.md ("Where the closed forms
// depart from the solver") true at points of the page's map: where the page
// says the closed forms are within 1 % of the field solution, and where it
// says they are more than 1 % or 3 % off. The closed forms are called as the
// batch calls them for an open line: the single strip with a cover 1000 H up,
// the pair open; both ignore a mask.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>

#include "models/pair_analysis.h"
#include "models/static_line.h"
#include "solver/field_solution.h"

namespace veltramond {
namespace {

constexpr float heightInch = 0.004f;
constexpr float substrateEr = 4.4f;
constexpr float maskEr = 3.5f;

struct MapPoint {
  const char* name;
  float wOverH;
  float tOverH;
  std::optional<float> sOverH;  // a pair
  float maskOverH;              // 0: no mask
  // closed form / solver - 1, percent: the single strip's Zo or the pair's Zodd
  double lowPct;
  double highPct;
};

CrossSection sectionOf(const MapPoint& p) {
  CrossSection s;
  s.substrate = {substrateEr, 0.0f, heightInch};
  s.strips.baseWidthInch = p.wOverH * heightInch;
  s.strips.topWidthInch = s.strips.baseWidthInch;
  s.strips.thicknessInch = p.tOverH * heightInch;
  if (p.sOverH) s.strips.gapInch = *p.sOverH * heightInch;
  if (p.maskOverH > 0.0f) {
    const float coat = p.maskOverH * heightInch;
    s.mask = SolderMask{coat, coat, maskEr, 0.0f};
  }
  return s;
}

class ClosedFormDeparture : public testing::TestWithParam<MapPoint> {};

TEST_P(ClosedFormDeparture, LiesWhereThePageSays) {
  const MapPoint& p = GetParam();
  const CrossSection s = sectionOf(p);
  const FieldOutcome outcome = solveField(s, 1.0);
  ASSERT_TRUE(std::holds_alternative<FieldSolution>(outcome));
  const FieldSolution& solved = std::get<FieldSolution>(outcome);
  double closedForm = 0.0;
  double field = 0.0;
  if (p.sOverH) {
    closedForm = pairModesAt(s, 0.0f).odd.impedanceOhm;
    field = solved.pair->odd.impedanceOhm;
  } else {
    closedForm = staticLine(s).impedanceOhm;
    field = solved.single->impedanceOhm;
  }
  const double offPct = 100.0 * (closedForm / field - 1.0);
  EXPECT_GE(offPct, p.lowPct);
  EXPECT_LE(offPct, p.highPct);
}

INSTANTIATE_TEST_SUITE_P(
    Map, ClosedFormDeparture,
    testing::Values(
        // no switch: single strips without mask, thin pairs (the map: within 0.6 %)
        MapPoint{"ThickSingleWithinOnePercent", 1.0f, 0.35f, std::nullopt, 0.0f, -1.0, 1.0},
        MapPoint{"ThinPairWithinOnePercent", 1.0f, 0.0f, 0.5f, 0.0f, -1.0, 1.0},
        // a pair with T/S 0.05: within 1 %; T/S 0.2: beyond 3 % (the map: +3.9 %)
        MapPoint{"PairTOverSAHalfTenth", 1.0f, 0.1f, 2.0f, 0.0f, -1.0, 1.0},
        MapPoint{"PairTOverSAFifth", 1.0f, 0.1f, 0.5f, 0.0f, 3.0, 5.0},
        // any mask: the thinnest coat on the widest strip already beyond 1 %
        // (the map: +1.25 %), and a pair's Zodd beyond 3 % (+4.2 %)
        MapPoint{"MaskedSingle", 2.0f, 0.0f, std::nullopt, 0.05f, 1.0, 1.6},
        MapPoint{"MaskedPair", 1.0f, 0.0f, 0.25f, 0.05f, 3.0, 5.0}),
    [](const testing::TestParamInfo<MapPoint>& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace veltramond
