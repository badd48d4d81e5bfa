// The evaluations of the sensitivity analysis in their order, after the
// nominal line of width w whose dispersive impedance is zof, with the line
// evaluated through `line`, each returning the dispersive impedance:
//   line.nominal(w)                        the line of the entry values at width w,
//   line.perturbed(er, f, h1, h2, t, w)    a line with one quantity enlarged.
// analyseSensitivities() evaluates the nominal line from terms formed once;
// tests count the calls.
#pragma once

#include "design/sensitivities.h"
#include "models/forward_difference.h"

namespace veltramond {

template <typename Line>
Sensitivities sensitivitySteps(Line& line, float zof, float er, float f, float h1, float h2,
                               float t, float w) {
  const float tp = zof;
  Sensitivities sen;

  // strip width
  const float wp = widen * w;
  sen.toWidth = relativeSlope(line.nominal(wp), tp, w, wp);

  // substrate height (ground plane)
  const float h1p = widen * h1;
  sen.toH1 = relativeSlope(line.perturbed(er, f, h1p, h2, t, w), tp, h1, h1p);

  // dielectric constant
  const float erp = widen * er;
  sen.toEr = relativeSlope(line.perturbed(erp, f, h1, h2, t, w), tp, er, erp);

  // top cover
  const float h2p = widen * h2;
  sen.toH2 = relativeSlope(line.perturbed(er, f, h1, h2p, t, w), tp, h2, h2p);

  // strip thickness; a strip of zero thickness has no thickness to vary
  sen.toThickness = 0.0f;
  if (t != 0.0f) {
    const float tpp = widen * t;
    sen.toThickness = relativeSlope(line.perturbed(er, f, h1, h2, tpp, w), tp, t, tpp);
  }
  return sen;
}

}  // namespace veltramond
