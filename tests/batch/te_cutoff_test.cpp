#include "batch/te_cutoff.h"

#include <gtest/gtest.h>

#include "models/line_results.h"
#include "models/msimp.h"
#include "models/msmode.h"

namespace veltramond::batch {
namespace {

// The batch's TE cutoff is msmode's own below the report's cap, bit for
// bit, and goes on above it: the two must not drift apart.
TEST(TeCutoff, IsTheModelsCutoffWithoutItsCap) {
  struct Line {
    float er, h1, h2, t, w;
  };
  int above = 0;
  for (const Line& l :
       {Line{9.8f, 0.025f, 0.25f, 0.0014f, 0.024f}, Line{2.2f, 0.062f, 1.0f, 0.0f, 0.19f},
        Line{4.4f, 0.0625f, 62.5f, 0.0028f, 0.5f}, Line{12.9f, 0.004f, 0.04f, 0.0001f, 0.003f},
        Line{2.2f, 0.002f, 2.0f, 0.0f, 0.006f}}) {
    Msimp1 statics;
    msimp(statics, l.er, l.h1, l.h2, l.t, l.w);
    Msmod1 cutoffs;
    msmode(cutoffs, statics.ef, l.er, l.h1, statics.zo);
    const float te = teCutoffGhz(statics.ef, l.er, l.h1, statics.zo);
    if (te < 99.9999f) {
      EXPECT_EQ(te, cutoffs.tec) << l.er << " " << l.h1;
    } else {
      EXPECT_EQ(cutoffs.tec, 99.9999f);
      ++above;
    }
  }
  EXPECT_EQ(above, 2);  // the two thin substrates
}

}  // namespace
}  // namespace veltramond::batch
