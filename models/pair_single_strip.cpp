#include "models/pair_single_strip.h"

namespace veltramond {

namespace {

// The open strip of normalised width u and thickness T on er: on a substrate
// of height 1 lengths are their own normalised values.
CrossSection normalisedStrip(float er, float thicknessOverHeight, float u) {
  CrossSection line;
  line.substrate.er = er;
  line.substrate.heightInch = 1.0f;
  line.strips = rectangularStrips(u, thicknessOverHeight);
  return line;
}

}  // namespace

StaticLine openThinStrip(float er, float u) {
  return staticLine(normalisedStrip(er, 0.0f, u));
}

float thicknessWidening(float er, float thicknessOverHeight, float u) {
  if (thicknessOverHeight == 0.0f) return 0.0f;
  // on a substrate height of 1 the effective width is the widened u itself
  return staticLine(normalisedStrip(er, thicknessOverHeight, u)).effectiveWidthInch - u;
}

CrossSection singleStripOf(const CrossSection& pair) {
  CrossSection single = pair;
  single.coverHeightInch.reset();
  single.strips.gapInch.reset();
  return single;
}

SingleStripAtFrequency singleStripAtFrequency(const CrossSection& pair, float frequencyGhz) {
  const CrossSection single = singleStripOf(pair);
  const float w = single.strips.baseWidthInch;
  SingleStripAtFrequency s;
  s.terms = dispersionTerms(single.substrate, frequencyGhz);
  const StaticLine statics = staticLine(single);
  const DispersiveLine dispersive = dispersiveLine(s.terms, statics, w);
  s.impedanceOhm = dispersive.impedanceOhm;
  s.staticEr = statics.effectiveEr;
  s.dispersiveEr = dispersive.effectiveEr;
  if (s.terms.dispersive) s.factors = dispersionFactors(s.terms, w / single.substrate.heightInch);
  return s;
}

}  // namespace veltramond
