// One input record read as a line to compute: its numbers, in the units the
// models take, checked against the limits the design dialog enforces.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "batch/csv_text.h"
#include "batch/input_columns.h"
#include "batch/length_units.h"
#include "models/cross_section.h"

namespace veltramond::batch {

// The inputs of a row, each twice:
//   - as used: lengths in inches, f in GHz, sigma in S/m, roughness in
//     micro-inches; defaults filled in;
//   - as shown in the output: a number as read (a length in the run's
//     unit), a default in the run's unit.
// An input that is missing or unreadable has neither. So has h2 of a line
// without cover; sigma and roughness of a strip of thickness 0 are used as
// 0 (no conductor loss) and shown as nothing.
struct RowInputs {
  std::array<std::optional<float>, inputCount> values{};
  std::array<std::optional<float>, inputCount> shown{};

  const std::optional<float>& operator[](Input input) const {
    return values[static_cast<std::size_t>(input)];
  }
  const std::optional<float>& shownValue(Input input) const {
    return shown[static_cast<std::size_t>(input)];
  }
  // Sets the input as used and as shown.
  void set(Input input, float used, float asShown) {
    values[static_cast<std::size_t>(input)] = used;
    shown[static_cast<std::size_t>(input)] = asShown;
  }
};

// Which models compute the rows: the closed forms, or the field solver.
enum class LineSolver { closedForm, field };

struct LineRow {
  RowInputs used;
  bool pair = false;    // an edge-coupled pair: a pair input (s, zdiff, zeven, zodd) is filled
  std::string problem;  // empty when the line can be computed
};

// Whether every cell of `record` is blank: a spreadsheet's empty row.
bool isBlankRecord(const CsvRecord& record);

// Reads `record` by `columns`, its lengths in `unit`, for `solver` (the
// closed forms refuse what they have no model of). A record whose cell
// count differs from the header's has the inputs of the cells it has.
LineRow readLineRow(const CsvRecord& record, const ColumnMap& columns, LengthUnit unit,
                    LineSolver solver = LineSolver::closedForm);

// The line of a row without problems, as far as the row gives it: a strip
// of width w (0 while the width is to be found) and top width w_top, a pair
// when s is given, a cover when h2 is given, a solder mask when mask_t is
// given.
CrossSection crossSectionOf(const RowInputs& used);

}  // namespace veltramond::batch
