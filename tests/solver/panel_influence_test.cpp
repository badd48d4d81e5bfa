// A panel's field at its own middle: the principal value, which is the mean
// of the fields just either side of it, while those two differ by the
// panel's charge density (Gauss's law; the permittivity of free space is 1
// in these units). Sloped panels far shorter than their distance from the
// origin are where rounding could put the middle off the panel's line.
#include "solver/panel_influence.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace veltramond::solver {
namespace {

struct SelfCase {
  const char* name;
  PlanePoint start;
  PlanePoint direction;  // need not be a unit vector
  double length;
  std::optional<double> coverY;
};

class PanelSelfField : public testing::TestWithParam<SelfCase> {};

TEST_P(PanelSelfField, IsTheMeanOfTheSidesAndJumpsByTheCharge) {
  const SelfCase c = GetParam();
  const PlanePoint unit = (1.0 / norm(c.direction)) * c.direction;
  const Panel panel = makePanel(c.start, c.start + c.length * unit);
  const Enclosure enclosure{c.coverY};
  const SourcePanel source = sourcePanel(enclosure, panel);
  const auto normalField = [&](PlanePoint at) {
    return dot(panel.normal, panelField(enclosure, source, fieldPoint(enclosure, at)));
  };
  const double offset = 1e-7 * panel.length;  // sees the panel at an angle within 4e-7 of pi
  const double inFront = normalField(panel.middle + offset * panel.normal);
  const double behind = normalField(panel.middle - offset * panel.normal);
  EXPECT_NEAR(inFront - behind, 1.0, 1e-6);
  EXPECT_NEAR(normalField(panel.middle), 0.5 * (inFront + behind), 1e-6);
}

// Sloped as a coated trapezoid's mask surface and strip side, at the
// lengths of coarse to fine meshes; level and upright ones for contrast.
INSTANTIATE_TEST_SUITE_P(
    Panels, PanelSelfField,
    testing::Values(SelfCase{"MaskSlopeCoarse", {0.905708, 1.43}, {0.117857, -0.33}, 1e-2, {}},
                    SelfCase{"MaskSlopeFine", {0.905708, 1.43}, {0.117857, -0.33}, 3e-5, {}},
                    SelfCase{"MaskSlopeFinest", {1.01, 1.137}, {0.117857, -0.33}, 1e-7, {}},
                    SelfCase{"StripSideFine", {0.8, 1.28}, {0.1, -0.28}, 2e-6, {}},
                    SelfCase{"SteepSideFine", {1.05, 1.3}, {0.0025, -0.43}, 4e-6, {}},
                    SelfCase{"CoveredSlopeFine", {0.905708, 1.43}, {0.117857, -0.33}, 3e-5, 2.0},
                    SelfCase{"FarOutAndLevel", {60.3, 1.1}, {1.0, 0.0}, 1e-6, {}},
                    SelfCase{"Upright", {1.05, 1.1}, {0.0, 1.0}, 1e-6, {}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace veltramond::solver
