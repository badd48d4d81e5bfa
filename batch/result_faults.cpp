#include "batch/result_faults.h"

#include <cmath>

#include "batch/shortest_float.h"
#include "solver/field_solution.h"

namespace veltramond::batch {

namespace {

constexpr const char* outsideRange = ": the line lies outside the models' range";

// Why an error estimate above the bound fails the row, after its name and
// value.
std::string uncertaintyBeyondUse() {
  const float tolerancePct = static_cast<float>(FieldSolverOptions{}.tolerancePct);
  return " is above " + messageNumber(uncertaintyFailsAbovePct) +
         ": the field solver did not come within " +
         messageNumber(uncertaintyFailsAbovePct / tolerancePct) + " times its " +
         messageNumber(tolerancePct) + " % tolerance";
}

// The fault of one result beside the result of the column before it, or
// none; the names are formed only for a fault.
std::optional<std::string> faultOf(const OutputColumn& column, float value,
                                   const OutputColumn* previousColumn, Cell previous,
                                   LengthUnit unit) {
  const auto shown = [&] { return columnName(column, unit) + " " + messageNumber(value); };
  if (!std::isfinite(value))
    return columnName(column, unit) + " is not a finite number" + outsideRange;
  switch (column.bound) {
    case Bound::permittivity:
      if (value < 1.0f) return shown() + " is below 1: below that of air" + outsideRange;
      break;
    case Bound::loss:
      if (value < 0.0f) return shown() + " is negative: a line does not gain power" + outsideRange;
      break;
    case Bound::oddImpedance:
      if (previousColumn != nullptr && previous && std::isfinite(*previous) && value > *previous) {
        return shown() + " is above " + columnName(*previousColumn, unit) + " " +
               messageNumber(*previous) +
               ": the odd-mode impedance of coupled strips lies below the even-mode one" +
               outsideRange;
      }
      [[fallthrough]];
    case Bound::impedance:
    case Bound::evenImpedance:
      if (!(value > 0.0f)) return shown() + " is not above 0" + outsideRange;
      break;
    case Bound::uncertainty:
      if (value > uncertaintyFailsAbovePct) return shown() + uncertaintyBeyondUse();
      break;
    case Bound::none:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> resultFault(const RowInputs& used, RowResults results,
                                       const OutputForm& form) {
  const auto columns = outputColumns(form.withPairs, form.withField);
  // An error estimate beyond the bound comes first: every other result of
  // that solution is as uncertain, a value no line can have among them.
  for (const OutputColumn* column : columns) {
    if (column->bound != Bound::uncertainty) continue;
    if (const Cell value = cellOf(*column, used, results, form.unit)) {
      if (auto fault = faultOf(*column, *value, nullptr, {}, form.unit)) return fault;
    }
  }
  const OutputColumn* previousColumn = nullptr;
  Cell previous;
  for (const OutputColumn* column : columns) {
    const Cell value = cellOf(*column, used, results, form.unit);
    if (value) {
      if (auto fault = faultOf(*column, *value, previousColumn, previous, form.unit)) return fault;
    }
    previousColumn = column;
    previous = value;
  }
  return std::nullopt;
}

}  // namespace veltramond::batch
