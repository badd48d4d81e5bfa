// Evaluations per second of each line model and of the sensitivity analysis,
// cycling through a spread of lines (bench/line_cases.h) so that no single
// input is measured alone.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench/line_cases.h"
#include "design/sensitivities.h"
#include "input/state.h"
#include "models/dispersive_line.h"
#include "models/line_evaluation.h"
#include "models/line_losses.h"
#include "models/mode_cutoffs.h"
#include "models/static_line.h"

namespace veltramond::bench {
namespace {

// The static and dispersive results of every case, as the later models take
// them.
struct Prepared {
  LineCase line;
  StaticLine msimp1;
  DispersiveLine mszo1;
};

const std::vector<Prepared>& prepared() {
  static const std::vector<Prepared> list = [] {
    std::vector<Prepared> out;
    for (const auto& c : lineCases()) {
      Results r;
      evaluateLine(r, c.er, c.f, c.h1, c.h2, c.t, c.w);
      out.push_back({c, r.msimp1, r.mszo1});
    }
    return out;
  }();
  return list;
}

template <typename Evaluate>
void runCases(benchmark::State& state, Evaluate evaluate) {
  const auto& cases = prepared();
  std::size_t i = 0;
  for ([[maybe_unused]] auto _ : state) {
    evaluate(cases[i]);
    if (++i == cases.size()) i = 0;
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_msimp(benchmark::State& state) {
  StaticLine out;
  runCases(state, [&](const Prepared& p) {
    const LineCase& c = p.line;
    msimp(out, c.er, c.h1, c.h2, c.t, c.w);
    benchmark::DoNotOptimize(out);
  });
}
BENCHMARK(BM_msimp);

void BM_mszo(benchmark::State& state) {
  DispersiveLine out;
  runCases(state, [&](const Prepared& p) {
    const LineCase& c = p.line;
    mszo(out, p.msimp1.effectiveEr, c.er, c.f, c.h1, c.w, p.msimp1.impedanceOhm);
    benchmark::DoNotOptimize(out);
  });
}
BENCHMARK(BM_mszo);

void BM_mslos(benchmark::State& state) {
  Results r;
  runCases(state, [&](const Prepared& p) {
    const LineCase& c = p.line;
    r.mszo1 = p.mszo1;
    mslos(r, c.er, c.f, c.h1, c.h2, c.conductivitySPerM, c.roughnessM, c.t, c.lossTangent, c.w);
    benchmark::DoNotOptimize(r.mslos1);
  });
}
BENCHMARK(BM_mslos);

void BM_msmode(benchmark::State& state) {
  ModeCutoffs out;
  runCases(state, [&](const Prepared& p) {
    const LineCase& c = p.line;
    msmode(out, p.msimp1.effectiveEr, c.er, c.h1, p.msimp1.impedanceOhm);
    benchmark::DoNotOptimize(out);
  });
}
BENCHMARK(BM_msmode);

void BM_mssen(benchmark::State& state) {
  Results r;
  runCases(state, [&](const Prepared& p) {
    const LineCase& c = p.line;
    mssen(r, c.er, c.f, c.h1, c.h2, c.t, c.w);
    benchmark::DoNotOptimize(r.mssen1);
  });
}
BENCHMARK(BM_mssen);

// One line evaluation as the synthesis makes it: msimp, then mszo.
void BM_evaluateLine(benchmark::State& state) {
  Results r;
  runCases(state, [&](const Prepared& p) {
    const LineCase& c = p.line;
    evaluateLine(r, c.er, c.f, c.h1, c.h2, c.t, c.w);
    benchmark::DoNotOptimize(r.mszo1);
  });
}
BENCHMARK(BM_evaluateLine);

}  // namespace
}  // namespace veltramond::bench
