#include "batch/line_results_row.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "batch/shortest_float.h"
#include "design/line_analysis.h"
#include "design/sensitivities.h"
#include "design/width_synthesis.h"

namespace veltramond::batch {

namespace {

// The reports end a synthesis at a width below this, inch: it approaches the
// limit of manufacturing tolerances.
constexpr float smallestMadeWidth = 0.0005f;

// The name of the first result that is not a finite number, or none.
const char* firstNonFinite(const LineResults& r) {
  const std::initializer_list<std::pair<const char*, float>> values = {
      {"zo", r.statics.impedanceOhm},
      {"ef", r.statics.effectiveEr},
      {"zof", r.dispersion.impedanceOhm},
      {"eff", r.dispersion.effectiveEr},
      {"conductor loss", r.losses.conductorDbPerInch},
      {"dielectric loss", r.losses.dielectricDbPerInch},
      {"radiation loss", r.losses.radiationDbPerInch},
      {"total loss", r.losses.totalDbPerInch},
      {"unloaded Q", r.losses.unloadedQ},
      {"TE cutoff", r.cutoffs.teGhz},
      {"TM cutoff", r.cutoffs.tmGhz},
      {"sensitivity to h2", r.sensitivities.toH2},
      {"sensitivity to w", r.sensitivities.toWidth},
      {"sensitivity to h1", r.sensitivities.toH1},
      {"sensitivity to t", r.sensitivities.toThickness},
      {"sensitivity to er", r.sensitivities.toEr}};
  for (const auto& [name, value] : values) {
    if (!std::isfinite(value)) return name;
  }
  return nullptr;
}

}  // namespace

ComputedRow computeLineRow(const RowInputs& used) {
  const LineDesign line = lineDesignOf(used);
  const float f = used[Input::f].value_or(0.0f);
  ComputedRow row;
  LineResults& out = row.results;

  if (const auto z = used[Input::z]) {
    const WidthSynthesis found = synthesiseWidth(line, f, *z);
    out.w = found.widthInch;
    if (found.outcome != SynthesisOutcome::found) {
      row.problem = "z " + shortestFixed(*z) + " ohm needs an unrealizable strip width";
      return row;
    }
    if (out.w < smallestMadeWidth) {
      row.problem = "z " + shortestFixed(*z) + " ohm needs a strip width of " +
                    shortestFixed(out.w) +
                    " inch: below 0.0005 inch (the limit of manufacturing tolerances)";
      return row;
    }
  } else {
    out.w = used[Input::w].value_or(0.0f);
  }

  out.cutoffs = analyseCutoffs(line, out.w);
  const LineAnalysis analysis = analyseLine(line, f, out.w);
  out.statics = analysis.statics;
  out.dispersion = analysis.dispersive;
  out.losses = analysis.losses;
  out.sensitivities =
      analyseSensitivities(line.er, f, line.h1, line.h2, line.t, out.w).sensitivities;
  row.analysed = true;

  if (const char* name = firstNonFinite(out)) {
    row.problem =
        std::string(name) + " is not a finite number: the line lies outside the models' range";
  }
  return row;
}

}  // namespace veltramond::batch
