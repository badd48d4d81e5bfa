// A view into one strip-width synthesis, for tests and benchmarks: how the
// search ended, where it started, and the widths at which it evaluated the
// line. The reports call the plain mswh of design/mswh.h, which keeps no trace.
#pragma once

#include <vector>

#include "design/mswh.h"

namespace veltramond {

// The most line evaluations one synthesis may make (about 4 ms of work).
// Searches that match over 10 to 200 ohms need 15 evaluations typically and
// at most 69 on substrates up to Er 20 with f * H1 within 60 GHz mm; the
// worst seen, about 700, widen a strip step by step far beyond the dispersion
// model's range. Only such searches on substrates many inches high come near
// the limit; one that reaches it is ended as a failure.
inline constexpr int kMswhEvaluationLimit = 10000;

enum class MswhEnd {
  kMatched,          // the impedance is within the relative tolerance
  kUnrealizable,     // the closed-form width is below the smallest start
  kEvaluationLimit,  // kMswhEvaluationLimit evaluations without a match
  kWidthLost,        // the next width is not a positive finite number
  kStepExhausted,    // the step no longer changes the width
};

struct MswhTrace {
  MswhEnd end = MswhEnd::kMatched;
  float estimate = 0;         // the closed-form start width, inch
  int evaluations = 0;        // line evaluations made (each msimp + mszo)
  std::vector<float> widths;  // the evaluated widths, in order, inch
};

// mswh of design/mswh.h that also fills `trace` (cleared first).
void mswh(Results& r, float er, float f, float h1, float h2, int& isyne, float t, float& w,
          float zod, MswhTrace& trace);

}  // namespace veltramond
