// What the reports and the batch command ask of the line models: analysing a
// line of a given width, synthesising the width for an impedance, and the
// sensitivities of its impedance. Each call leaves its results in the result
// records, where the line models' own calls leave them.
#pragma once

#include "design/line_design.h"
#include "models/line_results.h"

namespace veltramond {

// The static model, the dispersion model at f and the losses at f of the
// line of width w: msimp1, mszo1 and mslos1 describe that line.
void analyseLine(Results& r, const LineDesign& line, float f, float w);

// The static model of the line of width w and the cutoffs of its first
// higher-order modes: msimp1 and msmod1.
void analyseCutoffs(Results& r, const LineDesign& line, float w);

// The width w whose dispersive impedance at f is zod. Returns the failure
// flag: 0 when a width was found (msimp1 and mszo1 then describe it at f),
// 1 when the impedance needs an unrealizable width (w then holds the
// closed-form estimate and the records are as they were).
int synthesiseWidth(Results& r, const LineDesign& line, float f, float zod, float& w);

// The five sensitivities of the dispersive impedance at f into mssen1;
// msimp1 and mszo1 are left describing the line of width w at f.
void analyseSensitivities(Results& r, const LineDesign& line, float f, float w);

}  // namespace veltramond
