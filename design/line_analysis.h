// What the reports and the batch command ask of the line models for one
// strip width: the line analysed at a frequency, and its mode cutoffs.
#pragma once

#include "design/line_design.h"
#include "models/dispersive_line.h"
#include "models/line_losses.h"
#include "models/mode_cutoffs.h"
#include "models/static_line.h"

namespace veltramond {

struct LineAnalysis {
  StaticLine statics;
  DispersiveLine dispersive;  // at the frequency of the analysis
  LineLosses losses;          // at the frequency of the analysis
};

// The static model, the dispersion model at fGhz and the losses at fGhz of
// the line of width w.
LineAnalysis analyseLine(const LineDesign& line, float fGhz, float w);

// The cutoffs of the first higher-order modes of the line of width w, as the
// reports show them.
ModeCutoffs analyseCutoffs(const LineDesign& line, float w);

// The TE cutoff of the line of width w without the reports' cap, GHz.
float uncappedTeCutoffGhz(const LineDesign& line, float w);

}  // namespace veltramond
