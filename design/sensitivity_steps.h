// The evaluations of the sensitivity analysis in their order, after the
// nominal line whose dispersive impedance is zof. Each takes the nominal line
// with one quantity enlarged by the factor `widen` and returns the dispersive
// impedance of that line through line.impedance(changed).
// analyseSensitivities() evaluates them from terms formed once; tests count
// the calls.
#pragma once

#include "design/sensitivities.h"
#include "models/cross_section.h"
#include "models/forward_difference.h"

namespace veltramond {

template <typename Line>
Sensitivities sensitivitySteps(Line& line, float zof, const CrossSection& nominal) {
  const float tp = zof;
  Sensitivities sen;

  // strip width
  const float w = nominal.strips.baseWidthInch;
  const float wp = widen * w;
  sen.toWidth = relativeSlope(line.impedance(withWidth(nominal, wp)), tp, w, wp);

  // substrate height (ground plane)
  const float h1 = nominal.substrate.heightInch;
  const float h1p = widen * h1;
  CrossSection higher = nominal;
  higher.substrate.heightInch = h1p;
  sen.toH1 = relativeSlope(line.impedance(higher), tp, h1, h1p);

  // dielectric constant
  const float er = nominal.substrate.er;
  const float erp = widen * er;
  CrossSection denser = nominal;
  denser.substrate.er = erp;
  sen.toEr = relativeSlope(line.impedance(denser), tp, er, erp);

  // top cover; without one the impedance stays as it is: the slope of an
  // unchanged impedance, 0 (not a number where the impedance is none)
  if (nominal.coverHeightInch) {
    const float h2 = *nominal.coverHeightInch;
    const float h2p = widen * h2;
    CrossSection raised = nominal;
    raised.coverHeightInch = h2p;
    sen.toH2 = relativeSlope(line.impedance(raised), tp, h2, h2p);
  } else {
    sen.toH2 = relativeSlope(tp, tp, 1.0f, widen);
  }

  // strip thickness; a strip of zero thickness has no thickness to vary
  sen.toThickness = 0.0f;
  const float t = nominal.strips.thicknessInch;
  if (t != 0.0f) {
    const float tpp = widen * t;
    CrossSection thicker = nominal;
    thicker.strips.thicknessInch = tpp;
    sen.toThickness = relativeSlope(line.impedance(thicker), tp, t, tpp);
  }
  return sen;
}

}  // namespace veltramond
