// Everything the batch command computes for one line: the synthesised width
// when an impedance is given, then the line analysed at that width.
#pragma once

#include <string>

#include "batch/length_units.h"
#include "batch/line_row.h"
#include "design/line_analysis.h"
#include "design/sensitivities.h"
#include "models/cross_section.h"

namespace veltramond::batch {

struct LineResults {
  CrossSection line;            // analysed, with its width given or synthesised
  float f = 0;                  // GHz
  StaticLine statics;           // static model
  DispersiveLine dispersion;    // at f
  LineLosses losses;            // at f
  ModeCutoffs cutoffs;          // as the models give them, without the reports' stand-ins
  Sensitivities sensitivities;  // of the dispersive impedance at f
};

struct ComputedRow {
  bool analysed = false;  // the line was analysed: `results` hold its values
  LineResults results;
  std::string problem;  // why the line was not analysed, or empty
};

// Computes the line of a row read without problems; a synthesised width
// becomes the row's w, as used and as shown. `unit` is the run's unit.
ComputedRow computeLineRow(RowInputs& used, LengthUnit unit);

}  // namespace veltramond::batch
