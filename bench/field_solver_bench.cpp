// Field solutions per second at the solver's default 0.05 % criterion, on
// one core: coated single lines and coated pairs on a 4-mil FR-4 core with
// 1-oz copper and a 0.5/1.0-mil solder mask, and, for comparison, the same
// lines bare. Each case reports its panels (of the half) and refinements,
// the solved impedances and their uncertainties. Last, a width synthesis
// through the solver followed by the analysis of the width found, as a
// batch row makes them.
#include <benchmark/benchmark.h>

#include <optional>
#include <variant>

#include "design/field_synthesis.h"
#include "solver/field_solution.h"
#include "solver/freed_memory.h"

namespace veltramond::bench {
namespace {

constexpr float mil = 0.001f;

// Freed matrices kept for the next solve, as the batch keeps them.
const bool keptFreedMemory = (keepFreedMemoryForReuse(), true);

CrossSection line(float widthMil, std::optional<float> gapMil, bool coated) {
  CrossSection s;
  s.substrate = {4.2f, 0.02f, 4.0f * mil};
  s.metal = {5.8e7f, 0.5e-6f};
  s.strips.baseWidthInch = widthMil * mil;
  s.strips.topWidthInch = widthMil * mil;
  s.strips.thicknessInch = 1.4f * mil;
  if (gapMil) s.strips.gapInch = *gapMil * mil;
  if (coated) s.mask = SolderMask{0.5f * mil, 1.0f * mil, 3.5f, 0.025f};
  return s;
}

void solve(benchmark::State& state, const CrossSection& s) {
  FieldSolution last;
  for ([[maybe_unused]] auto _ : state) {
    FieldOutcome outcome = solveField(s, 5.0);
    benchmark::DoNotOptimize(outcome);
    last = std::get<FieldSolution>(outcome);
  }
  state.counters["panels"] = last.panels;
  state.counters["refinements"] = last.refinements;
  if (last.single) {
    state.counters["Z_ohm"] = last.single->impedanceOhm;
    state.counters["Z_uncert_pct"] = last.single->impedanceUncertaintyPct;
  } else {
    state.counters["Zodd_ohm"] = last.pair->odd.impedanceOhm;
    state.counters["Zeven_ohm"] = last.pair->even.impedanceOhm;
    state.counters["uncert_pct"] =
        std::max(last.pair->odd.impedanceUncertaintyPct, last.pair->even.impedanceUncertaintyPct);
  }
}

void BM_fieldCoatedSingle(benchmark::State& state) {
  solve(state, line(7.0f, {}, true));
}
void BM_fieldBareSingle(benchmark::State& state) {
  solve(state, line(7.0f, {}, false));
}
// A USB-class pair (W 6, S 2.6 mil), and a fine-pitch pair whose 1-mil gap
// the mask fills.
void BM_fieldCoatedPair(benchmark::State& state) {
  solve(state, line(6.0f, 2.6f, true));
}
void BM_fieldBarePair(benchmark::State& state) {
  solve(state, line(6.0f, 2.6f, false));
}
void BM_fieldCoatedFinePitchPair(benchmark::State& state) {
  solve(state, line(5.0f, 1.0f, true));
}

// The coated single line's width for 50 ohms (the closed forms' start, then
// about a dozen solves on the mesh level the start needed), then the line
// of that width solved.
void BM_fieldWidthSynthesis(benchmark::State& state) {
  const CrossSection start = line(7.0f, {}, true);
  WidthSynthesis found;
  for ([[maybe_unused]] auto _ : state) {
    found = synthesiseWidthField(start, 5.0f, 50.0f);
    FieldOutcome outcome = solveField(withWidth(start, found.widthInch), 5.0);
    benchmark::DoNotOptimize(outcome);
  }
  state.counters["w_mil"] = found.widthInch / mil;
  state.counters["evaluations"] = found.evaluations;
}

BENCHMARK(BM_fieldCoatedSingle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fieldBareSingle)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fieldCoatedPair)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fieldBarePair)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fieldCoatedFinePitchPair)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_fieldWidthSynthesis)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veltramond::bench
