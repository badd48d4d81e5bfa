#include "design/line_analysis.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <ostream>

#include "design/sensitivities.h"
#include "tests/support/cross_sections.h"

namespace veltramond {
namespace {

// The same float, bit for bit (not a number included), or both none.
void expectSame(float a, float b, const char* what) {
  EXPECT_EQ(std::bit_cast<std::uint32_t>(a), std::bit_cast<std::uint32_t>(b)) << what;
}
void expectSame(const std::optional<float>& a, const std::optional<float>& b, const char* what) {
  ASSERT_EQ(a.has_value(), b.has_value()) << what;
  if (a) expectSame(*a, *b, what);
}

struct OpenCase {
  float er, h1, t, w, f, conductivitySPerM, lossTangent;
};

std::ostream& operator<<(std::ostream& os, const OpenCase& c) {
  return os << "er " << c.er << ", h1 " << c.h1 << ", t " << c.t << ", w " << c.w << ", f " << c.f
            << ", sigma " << c.conductivitySPerM << ", tand " << c.lossTangent;
}

class OpenLine : public ::testing::TestWithParam<OpenCase> {};

// A line without a cover is the line under a cover that every closed form
// leaves out (1000 substrate heights up: the static model corrects for a
// cover up to 100, the loss model up to 10), bit for bit; only its cover
// sensitivity is 0, with no cover to move.
TEST_P(OpenLine, IsTheLineUnderACoverLeftOut) {
  const OpenCase& c = GetParam();
  const CrossSection covered =
      lossyLine(c.er, c.h1, 1000.0f * c.h1, c.t, c.w, c.lossTangent, c.conductivitySPerM, 5.08e-7f);
  CrossSection open = covered;
  open.coverHeightInch.reset();

  const LineAnalysis a = analyseLine(open, c.f);
  const LineAnalysis b = analyseLine(covered, c.f);
  expectSame(a.statics.effectiveEr, b.statics.effectiveEr, "ef");
  expectSame(a.statics.impedanceOhm, b.statics.impedanceOhm, "zo");
  expectSame(a.statics.airImpedanceOhm, b.statics.airImpedanceOhm, "zoa");
  expectSame(a.statics.effectiveWidthInch, b.statics.effectiveWidthInch, "weff");
  expectSame(a.dispersive.effectiveEr, b.dispersive.effectiveEr, "eff");
  expectSame(a.dispersive.impedanceOhm, b.dispersive.impedanceOhm, "zof");
  expectSame(a.losses.conductorDbPerInch, b.losses.conductorDbPerInch, "ac");
  expectSame(a.losses.dielectricDbPerInch, b.losses.dielectricDbPerInch, "ad");
  expectSame(a.losses.radiationDbPerInch, b.losses.radiationDbPerInch, "ar");
  expectSame(a.losses.unloadedQ, b.losses.unloadedQ, "qu");
  expectSame(a.losses.wavelengthInch, b.losses.wavelengthInch, "wl");
  const ModeCutoffs ca = analyseCutoffs(open);
  const ModeCutoffs cb = analyseCutoffs(covered);
  expectSame(ca.teGhz, cb.teGhz, "tec");
  expectSame(ca.tmGhz, cb.tmGhz, "tmc");

  const Sensitivities sa = analyseSensitivities(open, c.f).sensitivities;
  const Sensitivities sb = analyseSensitivities(covered, c.f).sensitivities;
  expectSame(sa.toWidth, sb.toWidth, "szow");
  expectSame(sa.toH1, sb.toH1, "szoh1");
  expectSame(sa.toEr, sb.toEr, "szoer");
  expectSame(sa.toThickness, sb.toThickness, "szot");
  expectSame(sa.toH2, sb.toH2, "szoh2");
  EXPECT_EQ(sa.toH2, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OpenLine,
    ::testing::Values(OpenCase{9.8f, 0.025f, 0.0f, 0.025f, 10.0f, 0.0f, 0.0f},
                      OpenCase{9.8f, 0.025f, 0.0014f, 0.025f, 10.0f, 5.8e7f, 0.0001f},
                      OpenCase{4.4f, 0.0625f, 0.0014f, 0.11f, 0.0f, 5.8e7f, 0.02f},
                      OpenCase{2.2f, 0.01f, 0.0f, 0.03f, 20.0f, 0.0f, 0.0009f},
                      OpenCase{2.2f, 0.01f, 0.0007f, 0.002f, 40.0f, 4.3e7f, 0.0009f},
                      OpenCase{1.0f, 0.025f, 0.0007f, 0.075f, 18.0f, 5.8e7f, 0.0f},
                      OpenCase{1.0f, 0.025f, 0.0f, 0.075f, 0.0f, 0.0f, 0.0f},
                      OpenCase{12.9f, 0.004f, 0.0f, 0.0005f, 60.0f, 0.0f, 0.0f}));

}  // namespace
}  // namespace veltramond
