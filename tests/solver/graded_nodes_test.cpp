// Nodes along a segment graded towards its ends: within the near reach of a
// graded end no panel passes the largest size, however long the segment;
// beyond it the panels grow with the distance, so that their number grows
// with the logarithm of the length, and never past the longest size.
#include "solver/graded_nodes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

namespace veltramond::solver {
namespace {

constexpr double growth = 0.5;
constexpr double largest = 0.25;
constexpr double reach = 10.0;
constexpr NodeEnd edge{SegmentEnd::edge, 1e-3};

struct Case {
  const char* name;
  double length;
  double longest;
};

TEST(GradedNodes, PanelsGrowOnlyBeyondTheNearReachAndNoFurtherThanTheLongest) {
  constexpr double none = std::numeric_limits<double>::infinity();
  for (const Case& c : {Case{"within the reach", 2.0 * reach, none}, Case{"long", 1e4, none},
                        Case{"very long", 1e12, none}, Case{"long, capped", 1e4, 40.0}}) {
    SCOPED_TRACE(c.name);
    const std::vector<double> nodes =
        gradedNodes(c.length, edge, edge, Grading{growth, largest, reach, c.longest});
    ASSERT_GE(nodes.size(), 2u);
    EXPECT_EQ(nodes.front(), 0.0);
    EXPECT_EQ(nodes.back(), c.length);
    for (std::size_t k = 0; k + 1 < nodes.size(); ++k) {
      const double size = nodes[k + 1] - nodes[k];
      ASSERT_GT(size, 0.0);
      const double fromEnd = std::min(nodes[k], c.length - nodes[k + 1]);
      // The last panel of each half may take up to half a step more.
      if (fromEnd + size <= reach) {
        EXPECT_LE(size, 1.5 * largest + 1e-12) << "at " << nodes[k];
      }
      EXPECT_LE(size, 1.5 * c.longest) << "at " << nodes[k];
    }
    // Each half: the grading up to the largest size, the near reach at
    // that size, then sizes growing by the factor (1 + growth) or more per
    // panel from the largest size to the half's length (or at most the
    // longest size per panel).
    const double gradingCount = std::log(largest / edge.first) / std::log1p(growth) + 1.0;
    const double nearCount = reach / largest + 1.0;
    double farCount = std::log(0.5 * c.length / largest) / std::log1p(growth) + 1.0;
    if (std::isfinite(c.longest)) farCount += 0.5 * c.length / c.longest;
    const double bound = 2.0 * (gradingCount + nearCount + farCount);
    EXPECT_LE(static_cast<double>(nodes.size() - 1), bound);
  }
}

// A segment no longer than twice the reach meshes with no panel above the
// largest size away from the ends: ordinary lines keep their meshes.
TEST(GradedNodes, ASegmentWithinTheReachIsMeshedAsWithoutIt) {
  const double length = 2.0 * reach;
  const Grading withReach{growth, largest, reach};
  const Grading withoutReach{growth, largest, std::numeric_limits<double>::infinity()};
  EXPECT_EQ(gradedNodes(length, edge, edge, withReach),
            gradedNodes(length, edge, edge, withoutReach));
  EXPECT_EQ(gradedNodes(reach, edge, {}, withReach), gradedNodes(reach, edge, {}, withoutReach));
}

// A segment that needs more panels than allowed is left unfinished once it
// passes the allowance, never marched whole: a panel no longer than its
// tiny largest size along a segment a million sizes long.
TEST(GradedNodes, MarchingStopsPastTheAllowedPanels) {
  constexpr std::size_t allowed = 100;
  for (const NodeEnd start : {edge, NodeEnd{SegmentEnd::plain, 0.0}}) {
    Grading tiny{0.0, 1e-6, reach, std::numeric_limits<double>::infinity(), allowed};
    const std::vector<double> nodes = gradedNodes(1.0, start, edge, tiny);
    EXPECT_GT(nodes.size() - 1, allowed);
    EXPECT_LE(nodes.size() - 1, 2 * (allowed + 2));  // two graded halves at most
  }
}

}  // namespace
}  // namespace veltramond::solver
