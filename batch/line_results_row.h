// Everything the batch command computes for one line: the synthesised width
// when an impedance is given, then the line analysed at that width.
#pragma once

#include <string>

#include "batch/line_row.h"
#include "design/line_analysis.h"
#include "design/sensitivities.h"

namespace veltramond::batch {

struct LineResults {
  float w = 0;                // the width analysed (given or synthesised), inch
  StaticLine statics;         // static model
  DispersiveLine dispersion;  // at f
  LineLosses losses;          // at f
  ModeCutoffs cutoffs;
  Sensitivities sensitivities;  // of the dispersive impedance at f
};

struct ComputedRow {
  bool analysed = false;  // the line was analysed: `results` hold its values
  LineResults results;
  std::string problem;  // empty when the results are complete and finite
};

// Computes the line of a row read without problems.
ComputedRow computeLineRow(const RowInputs& used);

}  // namespace veltramond::batch
