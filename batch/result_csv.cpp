#include "batch/result_csv.h"

#include <cmath>

#include "batch/output_columns.h"
#include "batch/shortest_float.h"

namespace veltramond::batch {

namespace {

constexpr const char* lineEnd = "\r\n";

}  // namespace

std::string resultHeader(LengthUnit unit, bool withPairs) {
  std::string header;
  for (const OutputColumn& column : outputColumns(withPairs))
    header += columnName(column, unit) + ",";
  return header + "status" + lineEnd;
}

std::optional<std::string> firstNonFiniteResult(const RowInputs& used, RowResults results,
                                                LengthUnit unit, bool withPairs) {
  for (const OutputColumn& column : outputColumns(withPairs)) {
    const Cell value = cellOf(column, used, results, unit);
    if (value && !std::isfinite(*value)) return columnName(column, unit);
  }
  return std::nullopt;
}

void appendResultRow(std::string& text, const RowInputs& used, RowResults results, LengthUnit unit,
                     bool withPairs, const std::string& status) {
  for (const OutputColumn& column : outputColumns(withPairs)) {
    if (const Cell value = cellOf(column, used, results, unit)) appendShortest(text, *value);
    text += ',';
  }
  text += csvCell(status);
  text += lineEnd;
}

std::string csvCell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace veltramond::batch
