#include "design/line_analysis.h"

namespace veltramond {

LineAnalysis analyseLine(const CrossSection& line, float fGhz) {
  LineAnalysis a;
  a.statics = staticLine(line);
  a.dispersive = dispersiveLine(line, a.statics, fGhz);
  a.losses = lineLosses(line, fGhz, a.dispersive.effectiveEr);
  return a;
}

ModeCutoffs analyseCutoffs(const CrossSection& line) {
  return modeCutoffs(line.substrate, staticLine(line));
}

}  // namespace veltramond
