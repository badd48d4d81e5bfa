#include "batch/result_faults.h"

#include <cmath>

#include "batch/shortest_float.h"

namespace veltramond::batch {

namespace {

constexpr const char* outsideRange = ": the line lies outside the models' range";

// The fault of one result beside the result of the column before it, or
// none; the names are formed only for a fault.
std::optional<std::string> faultOf(const OutputColumn& column, float value,
                                   const OutputColumn* previousColumn, Cell previous,
                                   LengthUnit unit) {
  const auto shown = [&] { return columnName(column, unit) + " " + messageNumber(value); };
  if (!std::isfinite(value)) return columnName(column, unit) + " is not a finite number";
  switch (column.bound) {
    case Bound::permittivity:
      if (value < 1.0f) return shown() + " is below 1: below that of air";
      break;
    case Bound::loss:
      if (value < 0.0f) return shown() + " is negative: a line does not gain power";
      break;
    case Bound::oddImpedance:
      if (previousColumn != nullptr && previous && std::isfinite(*previous) && value > *previous) {
        return shown() + " is above " + columnName(*previousColumn, unit) + " " +
               messageNumber(*previous) +
               ": the odd-mode impedance of coupled strips lies below the even-mode one";
      }
      [[fallthrough]];
    case Bound::impedance:
    case Bound::evenImpedance:
      if (!(value > 0.0f)) return shown() + " is not above 0";
      break;
    case Bound::none:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> resultFault(const RowInputs& used, RowResults results,
                                       const OutputForm& form) {
  const OutputColumn* previousColumn = nullptr;
  Cell previous;
  for (const OutputColumn* column : outputColumns(form.withPairs, form.withField)) {
    const Cell value = cellOf(*column, used, results, form.unit);
    if (value) {
      if (auto fault = faultOf(*column, *value, previousColumn, previous, form.unit)) {
        return *fault + outsideRange;
      }
    }
    previousColumn = column;
    previous = value;
  }
  return std::nullopt;
}

}  // namespace veltramond::batch
