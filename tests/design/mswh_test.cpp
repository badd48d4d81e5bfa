#include "design/mswh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <tuple>

#include "design/mswh_trace.h"
#include "models/line_evaluation.h"

namespace veltramond {
namespace {

struct Line {
  float er;
  float f;  // GHz
  float h1;
  float h2;
  float t;
};

std::ostream& operator<<(std::ostream& os, const Line& l) {
  return os << "er " << l.er << ", f " << l.f << " GHz, h1 " << l.h1 << ", h2 " << l.h2 << ", t "
            << l.t;
}

// Wheeler's closed-form width in double precision, an independent check of
// the start of the search.
double wheelerWidth(const Line& l, float zod) {
  const auto er = static_cast<double>(l.er);
  const double a = static_cast<double>(zod) / 42.4 * std::sqrt(er + 1.0);
  const double ea = std::exp(a) - 1.0;
  return 8.0 * static_cast<double>(l.h1) *
         std::sqrt(ea * (4.0 / er + 7.0) / 11.0 + (1.0 / er + 1.0) / 0.81) / ea;
}

// The dispersive impedance of the line at width w.
Results evaluated(const Line& l, float w) {
  Results r;
  evaluateLine(r, l.er, l.f, l.h1, l.h2, l.t, w);
  return r;
}

double relativeError(float zod, float zof) {
  const auto target = static_cast<double>(zod);
  return std::fabs(target - static_cast<double>(zof)) / target;
}

// Records filled with values no model produces, to see what a call left.
Results markedResults() {
  Results r;
  r.msimp1 = {-1.5f, -2.5f, -3.5f, -4.5f, -5.5f};
  r.mszo1 = {-6.5f, -7.5f};
  return r;
}

void expectSameRecords(const Results& a, const Results& b) {
  EXPECT_EQ(a.msimp1.ef, b.msimp1.ef);
  EXPECT_EQ(a.msimp1.u, b.msimp1.u);
  EXPECT_EQ(a.msimp1.weff, b.msimp1.weff);
  EXPECT_EQ(a.msimp1.zo, b.msimp1.zo);
  EXPECT_EQ(a.msimp1.zoa, b.msimp1.zoa);
  EXPECT_EQ(a.mszo1.eff, b.mszo1.eff);
  EXPECT_EQ(a.mszo1.zof, b.mszo1.zof);
}

class MswhTest : public ::testing::Test {
 protected:
  // One synthesis with `entry` in w.
  void synthesize(const Line& l, float zod, float entry = std::numeric_limits<float>::quiet_NaN()) {
    w = entry;
    mswh(r, l.er, l.f, l.h1, l.h2, isyne, l.t, w, zod, trace);
  }

  Results r = markedResults();
  int isyne = 1;  // a success must clear it
  float w = 0.0f;
  MswhTrace trace;
};

// --- Success ---------------------------------------------------------------

struct MatchCase {
  Line line;
  float zod;
};

std::ostream& operator<<(std::ostream& os, const MatchCase& c) {
  return os << c.line << ", zod " << c.zod;
}

class MswhMatches : public MswhTest, public ::testing::WithParamInterface<MatchCase> {};

TEST_P(MswhMatches, EndsOnTheWidthOfTheTargetImpedance) {
  const auto& [line, zod] = GetParam();
  synthesize(line, zod);

  ASSERT_EQ(isyne, 0);
  EXPECT_EQ(trace.end, MswhEnd::kMatched);
  EXPECT_LT(relativeError(zod, r.mszo1.zof), 0.0001);
  EXPECT_NEAR(static_cast<double>(trace.estimate) / wheelerWidth(line, zod), 1.0, 1e-5);
  EXPECT_EQ(trace.widths.front(), trace.estimate);
  EXPECT_LE(trace.evaluations, kMswhEvaluationLimit);
  EXPECT_EQ(trace.evaluations, static_cast<int>(trace.widths.size()));
  // the records are those of the width returned, the last one evaluated
  EXPECT_EQ(trace.widths.back(), w);
  expectSameRecords(r, evaluated(line, w));
  // without dispersion the static impedance is matched
  if (line.f == 0.0f) {
    EXPECT_LT(relativeError(zod, r.msimp1.zo), 0.0001);
  }
}

INSTANTIATE_TEST_SUITE_P(Substrates, MswhMatches,
                         ::testing::Values(
                             // alumina, 1 oz copper, cover 10 substrate heights up
                             MatchCase{{9.8f, 10.0f, 0.05f, 0.5f, 0.0014f}, 10.0f},
                             MatchCase{{9.8f, 10.0f, 0.05f, 0.5f, 0.0014f}, 50.0f},
                             MatchCase{{9.8f, 10.0f, 0.05f, 0.5f, 0.0014f}, 100.0f},
                             MatchCase{{9.8f, 10.0f, 0.05f, 0.5f, 0.0014f}, 150.0f},
                             // PTFE laminate, thin film, no dispersion
                             MatchCase{{2.2f, 0.0f, 0.031f, 1.0f, 0.0003f}, 25.0f},
                             MatchCase{{2.2f, 0.0f, 0.031f, 1.0f, 0.0003f}, 75.0f},
                             MatchCase{{2.2f, 0.0f, 0.031f, 1.0f, 0.0003f}, 200.0f},
                             // zero thickness under a cover resting on the substrate, and a
                             // cover exactly 100 substrate heights up (still corrected)
                             MatchCase{{4.4f, 5.0f, 0.062f, 0.062f, 0.0f}, 20.0f},
                             MatchCase{{4.4f, 5.0f, 0.062f, 0.062f, 0.0f}, 120.0f},
                             MatchCase{{4.4f, 0.0f, 0.062f, 6.2f, 0.0f}, 60.0f},
                             // air line: no dispersion at any frequency
                             MatchCase{{1.0f, 30.0f, 0.02f, 2.0f, 0.0f}, 100.0f},
                             MatchCase{{1.0f, 30.0f, 0.02f, 2.0f, 0.0f}, 250.0f},
                             // strip as thick as the substrate
                             MatchCase{{3.0f, 20.0f, 0.02f, 0.2f, 0.02f}, 40.0f},
                             MatchCase{{3.0f, 20.0f, 0.02f, 0.2f, 0.02f}, 150.0f},
                             // high permittivity at millimetre waves
                             MatchCase{{12.9f, 60.0f, 0.004f, 0.04f, 0.0001f}, 30.0f},
                             MatchCase{{12.9f, 60.0f, 0.004f, 0.04f, 0.0001f}, 70.0f}));

TEST_F(MswhTest, TheWidthOnEntryPlaysNoPart) {
  const Line line{6.15f, 12.0f, 0.025f, 0.25f, 0.0007f};
  synthesize(line, 50.0f, 0.0f);
  const float found = w;
  const Results records = r;
  for (const float entry : {std::numeric_limits<float>::quiet_NaN(), -1.0f, 1e30f, 2.0f * found}) {
    SCOPED_TRACE(entry);
    r = markedResults();
    synthesize(line, 50.0f, entry);
    EXPECT_EQ(isyne, 0);
    EXPECT_EQ(w, found);
    expectSameRecords(r, records);
  }
}

// The frequency at which the line of width w has the dispersive impedance
// zod, found by bisection; the lines below have their static impedance
// below zod and their impedance at 100 GHz above it.
float frequencyMatching(Line line, float w, float zod) {
  float lo = 0.0f;
  float hi = 100.0f;
  line.f = lo;
  EXPECT_LT(evaluated(line, w).mszo1.zof, zod) << "no bracket at " << line;
  line.f = hi;
  EXPECT_GT(evaluated(line, w).mszo1.zof, zod) << "no bracket at " << line;
  for (int i = 0; i < 60; ++i) {
    line.f = 0.5f * (lo + hi);
    const float zof = evaluated(line, w).mszo1.zof;
    if (relativeError(zod, zof) < 1e-5) break;
    (zof < zod ? lo : hi) = line.f;
  }
  return line.f;
}

struct StartCase {
  Line line;  // its frequency is chosen to match zod at the start
  float zod;
};

std::ostream& operator<<(std::ostream& os, const StartCase& c) {
  return os << c.line << ", zod " << c.zod;
}

class MswhStartsMatched : public MswhTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(MswhStartsMatched, ReturnsTheClosedFormWidthAfterOneEvaluation) {
  auto [line, zod] = GetParam();
  const auto start = static_cast<float>(wheelerWidth(line, zod));
  line.f = frequencyMatching(line, start, zod);
  ASSERT_LT(relativeError(zod, evaluated(line, start).mszo1.zof), 1e-5) << line;

  synthesize(line, zod);

  EXPECT_EQ(isyne, 0);
  EXPECT_EQ(trace.evaluations, 1);
  EXPECT_EQ(w, trace.estimate);
  EXPECT_NEAR(w / start, 1.0f, 1e-5f);
  expectSameRecords(r, evaluated(line, w));
}

INSTANTIATE_TEST_SUITE_P(Lines, MswhStartsMatched,
                         ::testing::Values(StartCase{{9.8f, 0.0f, 0.025f, 2.5f, 0.0f}, 50.0f},
                                           StartCase{{2.2f, 0.0f, 0.031f, 0.5f, 0.0014f}, 50.0f},
                                           StartCase{{4.4f, 0.0f, 0.06f, 1.0f, 0.0007f}, 75.0f},
                                           StartCase{{3.0f, 0.0f, 0.02f, 0.2f, 0.0028f}, 100.0f}));

// --- The first step ----------------------------------------------------------

struct FirstStepCase {
  const char* name;
  Line line;
  float zod;
  bool tooHigh;  // the impedance at the closed-form width is above zod
};

std::ostream& operator<<(std::ostream& os, const FirstStepCase& c) {
  return os << c.line << ", zod " << c.zod;
}

class MswhFirstStep : public MswhTest, public ::testing::WithParamInterface<FirstStepCase> {};

TEST_P(MswhFirstStep, WidensByAWholeWidthOrNarrowsByThreePercent) {
  const auto& c = GetParam();
  synthesize(c.line, c.zod);
  ASSERT_GE(trace.widths.size(), 2u);
  const float w0 = trace.widths[0];
  EXPECT_NEAR(static_cast<double>(w0) / wheelerWidth(c.line, c.zod), 1.0, 1e-5);
  const float zof0 = evaluated(c.line, w0).mszo1.zof;
  ASSERT_GT(relativeError(c.zod, zof0), 0.0001);
  ASSERT_EQ(zof0 > c.zod, c.tooHigh) << "zof at the start " << zof0;

  if (c.tooHigh) {
    EXPECT_EQ(trace.widths[1], 2.0f * w0);
  } else {
    const float narrowing = -0.03f * w0;
    EXPECT_EQ(trace.widths[1], w0 + narrowing);
  }
  EXPECT_EQ(isyne, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Directions, MswhFirstStep,
    ::testing::Values(
        // dispersion raises the impedance well above the static estimate
        FirstStepCase{"Dispersive", {9.8f, 40.0f, 0.025f, 2.5f, 0.0f}, 50.0f, true},
        FirstStepCase{"DispersiveThin", {4.4f, 40.0f, 0.06f, 1.0f, 0.0007f}, 75.0f, true},
        // a thick strip has a lower impedance than the zero-thickness estimate
        FirstStepCase{"ThickStrip", {3.0f, 0.0f, 0.02f, 0.2f, 0.0028f}, 100.0f, false},
        FirstStepCase{"WideStrip", {9.8f, 0.0f, 0.05f, 0.5f, 0.0014f}, 20.0f, false}),
    [](const auto& test) { return std::string(test.param.name); });

// --- No width ----------------------------------------------------------------

struct NoWidthCase {
  const char* name;
  Line line;
  float zod;
  MswhEnd end;
};

std::ostream& operator<<(std::ostream& os, const NoWidthCase& c) {
  return os << c.line << ", zod " << c.zod;
}

class MswhFindsNoWidth : public MswhTest, public ::testing::WithParamInterface<NoWidthCase> {};

TEST_P(MswhFindsNoWidth, FailsAndKeepsTheRecords) {
  const auto& c = GetParam();
  synthesize(c.line, c.zod, 0.5f);

  EXPECT_EQ(isyne, 1);
  EXPECT_EQ(trace.end, c.end);
  EXPECT_LE(trace.evaluations, kMswhEvaluationLimit);
  expectSameRecords(r, markedResults());
  // w is the closed-form start
  if (std::isnan(trace.estimate)) {
    EXPECT_TRUE(std::isnan(w));
  } else {
    EXPECT_EQ(w, trace.estimate);
    EXPECT_NEAR(static_cast<double>(w) / wheelerWidth(c.line, c.zod), 1.0, 1e-5);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ends, MswhFindsNoWidth,
    ::testing::Values(
        // the closed-form width is below 0.0009 inch
        NoWidthCase{"NarrowerThanRealizable",
                    {9.8f, 10.0f, 0.01f, 0.1f, 0.0014f},
                    130.0f,
                    MswhEnd::kUnrealizable},
        NoWidthCase{
            "AirLineTooHigh", {1.0f, 1.0f, 0.02f, 1.0f, 0.0f}, 320.0f, MswhEnd::kUnrealizable},
        // the closed form overflows single precision
        NoWidthCase{"EstimateOverflows",
                    {9.8f, 10.0f, 0.05f, 0.5f, 0.0014f},
                    1200.0f,
                    MswhEnd::kUnrealizable},
        // a substrate barely above air: the dispersive impedance is not a
        // number at the start, so no step can be chosen
        NoWidthCase{"FoamNoImpedanceAtStart",
                    {1.022f, 10.0f, 0.05f, 0.5f, 0.0014f},
                    10.0f,
                    MswhEnd::kStepExhausted},
        // the same substrate at 1 GHz: the target lies where the impedance
        // jumps, and the halved step dies out against the width
        NoWidthCase{"FoamImpedanceJumps",
                    {1.022f, 1.0f, 0.05f, 0.5f, 0.0014f},
                    10.0f,
                    MswhEnd::kStepExhausted},
        // far beyond the dispersion model's range the narrowing walk passes zero
        NoWidthCase{
            "NarrowedPastZero", {1.01f, 40.0f, 0.25f, 0.25f, 0.0f}, 100.0f, MswhEnd::kWidthLost},
        // a substrate 50 inches high: widening by the start width would need
        // more evaluations than allowed
        NoWidthCase{"WideningTooLong",
                    {20.0f, 1.0f, 50.0f, 5000.0f, 0.0f},
                    230.0f,
                    MswhEnd::kEvaluationLimit}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MswhTest, AStartOfExactly0_0009InchIsSearched) {
  // The closed form in single precision gives exactly 0.0009f for this
  // target, and below it for the next larger one.
  const Line air{1.0f, 1.0f, 0.02f, 1.0f, 0.0f};
  const float zod = 310.64190673828125f;
  synthesize(air, zod);
  EXPECT_EQ(trace.estimate, 0.0009f);
  EXPECT_EQ(isyne, 0);

  synthesize(air, std::nextafter(zod, 1000.0f));
  EXPECT_LT(trace.estimate, 0.0009f);
  EXPECT_EQ(trace.end, MswhEnd::kUnrealizable);
  EXPECT_EQ(isyne, 1);
}

}  // namespace
}  // namespace veltramond
