// One input record read as a line to compute: its numbers, in the units the
// models take, checked against the limits the design dialog enforces.
#pragma once

#include <array>
#include <optional>
#include <string>

#include "batch/csv_text.h"
#include "batch/input_columns.h"
#include "batch/length_units.h"
#include "design/line_design.h"

namespace veltramond::batch {

// The inputs as used: lengths in inches, f in GHz, sigma in S/m, roughness in
// micro-inches; defaults filled in. An input that is missing or unreadable,
// or h2 of a line without cover, has no value.
struct RowInputs {
  std::array<std::optional<float>, inputCount> values{};

  std::optional<float> operator[](Input input) const {
    return values[static_cast<std::size_t>(input)];
  }
  std::optional<float>& operator[](Input input) { return values[static_cast<std::size_t>(input)]; }
};

struct LineRow {
  RowInputs used;
  std::string problem;  // empty when the line can be computed
};

// Whether every cell of `record` is blank: a spreadsheet's empty row.
bool isBlankRecord(const CsvRecord& record);

// Reads `record` by `columns`, its lengths in `unit`.
LineRow readLineRow(const CsvRecord& record, const ColumnMap& columns, LengthUnit unit);

// The line of a row without problems. A line without cover gets one a
// thousand substrate heights up, where the models leave it out.
LineDesign lineDesignOf(const RowInputs& used);

}  // namespace veltramond::batch
