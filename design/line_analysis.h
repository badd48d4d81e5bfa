// What the reports and the batch command ask of the line models for one
// line: the line analysed at a frequency, and its mode cutoffs.
#pragma once

#include "models/cross_section.h"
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
// the line.
LineAnalysis analyseLine(const CrossSection& line, float fGhz);

// The cutoffs of the first higher-order modes of the line.
ModeCutoffs analyseCutoffs(const CrossSection& line);

}  // namespace veltramond
