#include "batch/result_faults.h"

#include <cmath>

#include "batch/shortest_float.h"

namespace veltramond::batch {

namespace {

constexpr const char* outsideRange = ": the line lies outside the models' range";

// The fault of one result beside the result of the column before it, or
// none.
std::optional<std::string> faultOf(const std::string& name, float value, Bound bound,
                                   const std::string& previousName, Cell previous) {
  if (!std::isfinite(value)) return name + " is not a finite number";
  const std::string shown = name + " " + messageNumber(value);
  switch (bound) {
    case Bound::permittivity:
      if (value < 1.0f) return shown + " is below 1: below that of air";
      break;
    case Bound::loss:
      if (value < 0.0f) return shown + " is negative: a line does not gain power";
      break;
    case Bound::oddImpedance:
      if (previous && std::isfinite(*previous) && value > *previous) {
        return shown + " is above " + previousName + " " + messageNumber(*previous) +
               ": the odd-mode impedance of coupled strips lies below the even-mode one";
      }
      [[fallthrough]];
    case Bound::impedance:
    case Bound::evenImpedance:
      if (!(value > 0.0f)) return shown + " is not above 0";
      break;
    case Bound::none:
      break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> resultFault(const RowInputs& used, RowResults results,
                                       const OutputForm& form) {
  std::string previousName;
  Cell previous;
  for (const OutputColumn& column : outputColumns(form.withPairs)) {
    const Cell value = cellOf(column, used, results, form.unit);
    const std::string name = columnName(column, form.unit);
    if (value) {
      if (auto fault = faultOf(name, *value, column.bound, previousName, previous)) {
        return *fault + outsideRange;
      }
    }
    previousName = name;
    previous = value;
  }
  return std::nullopt;
}

}  // namespace veltramond::batch
