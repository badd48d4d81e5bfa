// Evaluations per second of each line model and of the sensitivity analysis,
// cycling through a spread of lines (bench/line_cases.h) so that no single
// input is measured alone.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "bench/line_cases.h"
#include "design/sensitivities.h"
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
  StaticLine statics;
  DispersiveLine dispersive;
};

const std::vector<Prepared>& prepared() {
  static const std::vector<Prepared> list = [] {
    std::vector<Prepared> out;
    for (const auto& c : lineCases()) {
      const LineEvaluation e = evaluateLine(c.line, c.f);
      out.push_back({c, e.statics, e.dispersive});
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

void BM_staticLine(benchmark::State& state) {
  runCases(state, [&](const Prepared& p) {
    const LineCase& c = p.line;
    benchmark::DoNotOptimize(staticLine(c.line));
  });
}
BENCHMARK(BM_staticLine);

void BM_dispersiveLine(benchmark::State& state) {
  runCases(state, [&](const Prepared& p) {
    const LineCase& c = p.line;
    benchmark::DoNotOptimize(dispersiveLine(c.line, p.statics, c.f));
  });
}
BENCHMARK(BM_dispersiveLine);

void BM_lineLosses(benchmark::State& state) {
  runCases(state, [&](const Prepared& p) {
    const LineCase& c = p.line;
    benchmark::DoNotOptimize(lineLosses(c.line, c.f, p.dispersive.effectiveEr));
  });
}
BENCHMARK(BM_lineLosses);

void BM_modeCutoffs(benchmark::State& state) {
  runCases(state, [&](const Prepared& p) {
    const LineCase& c = p.line;
    benchmark::DoNotOptimize(modeCutoffs(c.line.substrate, p.statics));
  });
}
BENCHMARK(BM_modeCutoffs);

void BM_sensitivities(benchmark::State& state) {
  runCases(state, [&](const Prepared& p) {
    const LineCase& c = p.line;
    benchmark::DoNotOptimize(analyseSensitivities(c.line, c.f));
  });
}
BENCHMARK(BM_sensitivities);

// One line evaluation as the synthesis makes it: the static model, then the
// dispersion model.
void BM_evaluateLine(benchmark::State& state) {
  runCases(state, [&](const Prepared& p) {
    const LineCase& c = p.line;
    benchmark::DoNotOptimize(evaluateLine(c.line, c.f));
  });
}
BENCHMARK(BM_evaluateLine);

}  // namespace
}  // namespace veltramond::bench
