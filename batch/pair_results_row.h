// Everything the batch command computes for one edge-coupled pair: the gap,
// the width or both synthesised when a pair target is given, then the pair
// analysed with them, by the closed forms or by the field solver.
#pragma once

#include <optional>
#include <string>

#include "batch/length_units.h"
#include "batch/line_results_row.h"
#include "batch/line_row.h"
#include "models/cross_section.h"
#include "models/mode_cutoffs.h"
#include "models/pair_analysis.h"

namespace veltramond::batch {

struct PairResults {
  float f = 0;            // GHz
  CrossSection pair;      // analysed, its width and gap given or synthesised
  PairAnalysis analysis;  // static and at f
  // The first higher-order modes: the TE mode across a single strip as wide
  // as the whole pair (both strips and the gap), and the substrate's TM mode
  // (none on air).
  ModeCutoffs cutoffs;
  std::optional<float> evenUncertaintyPct;  // the field solver's estimates
  std::optional<float> oddUncertaintyPct;
  std::optional<FieldRowFacts> field;  // solved by the field solver
  bool farCoverLeftOut = false;        // a cover beyond the models' reach, computed as none
};

struct ComputedPair {
  bool analysed = false;  // the pair was analysed: `results` hold its values
  PairResults results;
  std::string problem;  // why the pair was not analysed, or empty
};

// Computes the pair of a pair row read without problems by `solver`; a
// synthesised width or gap becomes the row's w (and w_top) or s, as used
// and as shown. `unit` is the run's unit.
ComputedPair computePairRow(RowInputs& used, LengthUnit unit,
                            LineSolver solver = LineSolver::closedForm);

}  // namespace veltramond::batch
