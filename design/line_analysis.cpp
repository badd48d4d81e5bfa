#include "design/line_analysis.h"

namespace veltramond {

LineAnalysis analyseLine(const LineDesign& line, float f, float w) {
  LineAnalysis a;
  a.statics = staticLine(line.er, line.h1, line.h2, line.t, w);
  a.dispersive =
      dispersiveLine(a.statics.effectiveEr, line.er, f, line.h1, w, a.statics.impedanceOhm);
  a.losses = lineLosses(line.er, f, line.h1, line.h2, line.conductivitySPerM, line.roughnessM,
                        line.t, line.lossTangent, w, a.dispersive.effectiveEr);
  return a;
}

float uncappedTeCutoffGhz(const LineDesign& line, float w) {
  const StaticLine s = staticLine(line.er, line.h1, line.h2, line.t, w);
  return teCutoffGhz(s.effectiveEr, line.er, line.h1, s.impedanceOhm);
}

ModeCutoffs analyseCutoffs(const LineDesign& line, float w) {
  const StaticLine s = staticLine(line.er, line.h1, line.h2, line.t, w);
  return modeCutoffs(s.effectiveEr, line.er, line.h1, s.impedanceOhm);
}

}  // namespace veltramond
