// Everything the batch command computes for one line: the synthesised width
// when an impedance is given, then the line analysed at that width, by the
// closed forms or by the field solver.
#pragma once

#include <optional>
#include <string>

#include "batch/length_units.h"
#include "batch/line_row.h"
#include "design/line_analysis.h"
#include "design/sensitivities.h"
#include "models/cross_section.h"

namespace veltramond::batch {

// What the field solver adds to a row it solved.
struct FieldRowFacts {
  bool converged = false;  // the solver met its tolerance
};

struct LineResults {
  CrossSection line;          // analysed, with its width given or synthesised
  float f = 0;                // GHz
  StaticLine statics;         // static model
  DispersiveLine dispersion;  // at f
  LineLosses losses;          // at f
  ModeCutoffs cutoffs;        // as the models give them, without the reports' stand-ins
  // of the dispersive impedance at f; none from the field solver
  std::optional<Sensitivities> sensitivities;
  std::optional<float> impedanceUncertaintyPct;  // the field solver's estimate
  std::optional<FieldRowFacts> field;            // solved by the field solver
  bool farCoverLeftOut = false;  // a cover beyond the models' reach, computed as none
};

struct ComputedRow {
  bool analysed = false;  // the line was analysed: `results` hold its values
  LineResults results;
  std::string problem;  // why the line was not analysed, or empty
};

// Computes the line of a row read without problems by `solver`; a
// synthesised width becomes the row's w (and w_top), as used and as shown.
// `unit` is the run's unit.
ComputedRow computeLineRow(RowInputs& used, LengthUnit unit,
                           LineSolver solver = LineSolver::closedForm);

// The row's w and w_top set to a synthesised width, as used and as shown.
void setSynthesisedWidth(RowInputs& used, float widthInch, LengthUnit unit);

}  // namespace veltramond::batch
