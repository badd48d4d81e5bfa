#include "design/line_analysis.h"

#include "design/mssen.h"
#include "design/mswh.h"
#include "models/msimp.h"
#include "models/mslos.h"
#include "models/msmode.h"
#include "models/mszo.h"

namespace veltramond {

void analyseLine(Results& r, const LineDesign& line, float f, float w) {
  msimp(r.msimp1, line.er, line.h1, line.h2, line.t, w);
  mszo(r.mszo1, r.msimp1.ef, line.er, f, line.h1, w, r.msimp1.zo);
  mslos(r, line.er, f, line.h1, line.h2, line.res, line.sr, line.t, line.tlos, w);
}

void analyseCutoffs(Results& r, const LineDesign& line, float w) {
  msimp(r.msimp1, line.er, line.h1, line.h2, line.t, w);
  msmode(r.msmod1, r.msimp1.ef, line.er, line.h1, r.msimp1.zo);
}

int synthesiseWidth(Results& r, const LineDesign& line, float f, float zod, float& w) {
  int isyne = 0;
  mswh(r, line.er, f, line.h1, line.h2, isyne, line.t, w, zod);
  return isyne;
}

void analyseSensitivities(Results& r, const LineDesign& line, float f, float w) {
  mssen(r, line.er, f, line.h1, line.h2, line.t, w);
}

}  // namespace veltramond
