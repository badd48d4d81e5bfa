#include "batch/line_results_row.h"

#include <cmath>
#include <initializer_list>
#include <utility>

#include "batch/shortest_float.h"
#include "design/line_analysis.h"

namespace veltramond::batch {

namespace {

// The reports end a synthesis at a width below this, inch: it approaches the
// limit of manufacturing tolerances.
constexpr float smallestMadeWidth = 0.0005f;

// The name of the first result that is not a finite number, or none.
const char* firstNonFinite(const LineResults& r) {
  const std::initializer_list<std::pair<const char*, float>> values = {
      {"zo", r.statics.zo},
      {"ef", r.statics.ef},
      {"zof", r.dispersion.zof},
      {"eff", r.dispersion.eff},
      {"conductor loss", r.losses.ac},
      {"dielectric loss", r.losses.ad},
      {"radiation loss", r.losses.ar},
      {"total loss", r.losses.atot},
      {"unloaded Q", r.losses.qu},
      {"TE cutoff", r.cutoffs.tec},
      {"TM cutoff", r.cutoffs.tmc},
      {"sensitivity to h2", r.sensitivities.szoh2},
      {"sensitivity to w", r.sensitivities.szow},
      {"sensitivity to h1", r.sensitivities.szoh1},
      {"sensitivity to t", r.sensitivities.szot},
      {"sensitivity to er", r.sensitivities.szoer}};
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
  Results r;

  if (const auto z = used[Input::z]) {
    if (synthesiseWidth(r, line, f, *z, out.w) != 0) {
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

  analyseCutoffs(r, line, out.w);
  out.cutoffs = r.msmod1;
  analyseLine(r, line, f, out.w);
  out.statics = r.msimp1;
  out.dispersion = r.mszo1;
  out.losses = r.mslos1;
  analyseSensitivities(r, line, f, out.w);
  out.sensitivities = r.mssen1;
  row.analysed = true;

  if (const char* name = firstNonFinite(out)) {
    row.problem =
        std::string(name) + " is not a finite number: the line lies outside the models' range";
  }
  return row;
}

}  // namespace veltramond::batch
