// Agreement of both modes of every pair of the reference table with its
// columns.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "models/pair_modes.h"
#include "tests/models/reference/pair_reference.h"

namespace veltramond {

// `modes` gives both modes of the table's row; they must agree with the
// columns ze, zo, ee and eo followed by `suffix` within a relative 1e-5.
inline void expectModesAgreeWithTheTable(const std::function<PairModes(std::size_t)>& modes,
                                         const std::string& suffix) {
  const auto& table = reference::pairModels();
  ASSERT_GT(table.size(), 0u);
  reference::Worst ze, zo, ee, eo;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const PairModes m = modes(i);
    const auto near = [&](reference::Worst& worst, float got, const char* column) {
      const double ref = table.value(i, column + suffix);
      worst.add(got, ref, 1e-5 * std::fabs(ref), i);
    };
    near(ze, m.even.impedanceOhm, "ze");
    near(zo, m.odd.impedanceOhm, "zo");
    near(ee, m.even.effectiveEr, "ee");
    near(eo, m.odd.effectiveEr, "eo");
  }
  EXPECT_LE(ze.ratio(), 1.0) << "ze" << suffix << " " << ze.where();
  EXPECT_LE(zo.ratio(), 1.0) << "zo" << suffix << " " << zo.where();
  EXPECT_LE(ee.ratio(), 1.0) << "ee" << suffix << " " << ee.where();
  EXPECT_LE(eo.ratio(), 1.0) << "eo" << suffix << " " << eo.where();
}

}  // namespace veltramond
