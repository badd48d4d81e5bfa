// Synthesised widths per second over 10 to 200 ohms in 1-ohm steps, on each
// substrate of bench/line_cases.h (cover 10 substrate heights up, 1-ounce
// strip, 10 GHz), with the line evaluations each synthesis made: the mean,
// the median and the most over the sweep, and the number of impedances for
// which no width was found.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "bench/line_cases.h"
#include "design/mswh.h"
#include "design/mswh_trace.h"
#include "driver/console.h"
#include "driver/state.h"

namespace veltramond::bench {
namespace {

constexpr float kFirstZ = 10.0f;
constexpr int kImpedances = 191;  // 10, 11, ..., 200 ohms

// A console for the failure path's pause: as many empty lines as it may ask.
struct QuietConsole {
  std::istringstream in{std::string(kImpedances + 1, '\n')};
  std::ostringstream out;
  Console con{in, out};
};

void BM_mswh(benchmark::State& state) {
  const Substrate& s = substrates()[static_cast<std::size_t>(state.range(0))];
  const float h2 = 10.0f * s.h1;
  const float t = 0.0014f;
  const float f = 10.0f;

  // One traced sweep for the evaluation counts.
  std::vector<int> evaluations;
  int failures = 0;
  {
    QuietConsole q;
    Results r;
    MswhTrace trace;
    for (int i = 0; i < kImpedances; ++i) {
      int isyne = 0;
      float w = 0.0f;
      mswh(r, q.con, s.er, f, s.h1, h2, isyne, t, w, kFirstZ + static_cast<float>(i), trace);
      evaluations.push_back(trace.evaluations);
      if (isyne != 0) ++failures;
    }
  }
  std::sort(evaluations.begin(), evaluations.end());
  double sum = 0;
  for (int e : evaluations) sum += e;

  for (auto _ : state) {
    state.PauseTiming();
    QuietConsole q;
    state.ResumeTiming();
    Results r;
    for (int i = 0; i < kImpedances; ++i) {
      int isyne = 0;
      float w = 0.0f;
      mswh(r, q.con, s.er, f, s.h1, h2, isyne, t, w, kFirstZ + static_cast<float>(i));
      benchmark::DoNotOptimize(w);
    }
  }
  state.SetItemsProcessed(state.iterations() * kImpedances);
  state.SetLabel(s.name);
  state.counters["evals_mean"] = sum / static_cast<double>(evaluations.size());
  state.counters["evals_median"] = evaluations[evaluations.size() / 2];
  state.counters["evals_max"] = evaluations.back();
  state.counters["failures"] = failures;
}
BENCHMARK(BM_mswh)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace veltramond::bench
