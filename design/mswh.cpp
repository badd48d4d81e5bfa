// Strip-width synthesis: Wheeler's closed-form width for a thin strip without
// cover, corrected by a step-halving search on the full line model (thickness,
// cover and dispersion) until the dispersive impedance matches the target.
#include "design/mswh.h"

#include <cmath>

#include "design/mswh_trace.h"
#include "models/line_evaluation.h"

namespace veltramond {
namespace {

constexpr float kSmallestStart = 0.0009f;  // smallest realizable start width, inch
constexpr float kNarrowingStep = 0.03f;    // first step of a too-wide start, of its width
constexpr float kTolerance = 0.0001f;      // relative impedance error accepted
constexpr float kHalving = 0.5f;           // step factor each time the target is passed

// Wheeler's synthesis formula: the width of a zero-thickness strip on an open
// substrate whose impedance is zod.
float wheelerWidth(float er, float h1, float zod) {
  const float tp1 = (zod / 42.4f) * std::sqrt(er + 1.0f);
  const float tp2 = (4.0f / er + 7.0f) / 11.0f;
  const float tp3 = (1.0f / er + 1.0f) / 0.81f;
  const float expm1 = std::exp(tp1) - 1.0f;
  return 8.0f * h1 * std::sqrt(expm1 * tp2 + tp3) / expm1;
}

bool positiveFinite(float x) {
  return std::isfinite(x) && x > 0.0f;
}

// The line being synthesised, evaluated at trial widths. What does not
// depend on the width is formed once for the whole search.
class TrialLine {
 public:
  TrialLine(Results& r, float er, float f, float h1, float h2, float t, MswhTrace* trace)
      : r_(r), terms_(lineTerms(er, f, h1, h2, t)), trace_(trace) {}

  // The dispersive impedance of the line of width w; leaves msimp1 and mszo1
  // describing that width.
  float evaluate(float w) {
    evaluateLine(r_, terms_, w);
    ++evaluations_;
    if (trace_ != nullptr) trace_->widths.push_back(w);
    return r_.mszo1.zof;
  }

  int evaluations() const { return evaluations_; }

 private:
  Results& r_;
  LineTerms terms_;
  MswhTrace* trace_;
  int evaluations_ = 0;
};

// The step-halving search from the start width w. Returns how it ended; on a
// match w is the width found and the records describe it.
MswhEnd searchWidth(TrialLine& line, float& w, float zod) {
  float zof = line.evaluate(w);
  float winc = 0.0f;
  if (zod > zof) winc = -kNarrowingStep * w;  // impedance too low: narrow the strip
  if (zof > zod) winc = w;                    // impedance too high: widen by a whole width

  for (;;) {
    if (std::fabs((zod - zof) / zod) < kTolerance) return MswhEnd::kMatched;
    if (line.evaluations() >= kMswhEvaluationLimit) return MswhEnd::kEvaluationLimit;

    float test = zof - zod;  // impedance error in the direction of the step
    if (winc < 0.0f) test = -test;
    float wnext = 0.0f;
    if (test < 0.0f) {  // the target was passed: step back by half the step
      winc = kHalving * winc;
      wnext = w - winc;
    } else {
      wnext = w + winc;
    }
    if (!positiveFinite(wnext)) return MswhEnd::kWidthLost;
    if (wnext == w) return MswhEnd::kStepExhausted;
    w = wnext;
    zof = line.evaluate(w);
  }
}

void synthesize(Results& r, float er, float f, float h1, float h2, int& isyne, float t, float& w,
                float zod, MswhTrace* trace) {
  isyne = 0;
  const float estimate = wheelerWidth(er, h1, zod);
  if (trace != nullptr) trace->estimate = estimate;
  w = estimate;

  // A start below the smallest realizable width cannot be made; neither can
  // one so narrow that the closed form overflowed (not a number).
  MswhEnd end = MswhEnd::kUnrealizable;
  if (estimate >= kSmallestStart) {
    // A search that fails leaves the records as it found them.
    const Msimp1 msimp1 = r.msimp1;
    const Mszo1 mszo1 = r.mszo1;
    TrialLine line(r, er, f, h1, h2, t, trace);
    end = searchWidth(line, w, zod);
    if (trace != nullptr) trace->evaluations = line.evaluations();
    if (end != MswhEnd::kMatched) {
      r.msimp1 = msimp1;
      r.mszo1 = mszo1;
      w = estimate;
    }
  }
  if (trace != nullptr) trace->end = end;
  if (end == MswhEnd::kMatched) return;

  isyne = 1;
}

}  // namespace

void mswh(Results& r, float er, float f, float h1, float h2, int& isyne, float t, float& w,
          float zod) {
  synthesize(r, er, f, h1, h2, isyne, t, w, zod, nullptr);
}

void mswh(Results& r, float er, float f, float h1, float h2, int& isyne, float t, float& w,
          float zod, MswhTrace& trace) {
  trace = MswhTrace{};
  synthesize(r, er, f, h1, h2, isyne, t, w, zod, &trace);
}

}  // namespace veltramond
