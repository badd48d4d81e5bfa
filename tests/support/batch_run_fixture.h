// veltramond-batch run in-process on a text, and its output read back.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "batch/text_run.h"

namespace veltramond::testing {

struct BatchRun {
  std::string out;
  std::string err;
  int status = 0;
};

inline BatchRun runBatchOn(const std::string& input, const std::vector<std::string>& args = {}) {
  batch::BatchTextRun run = batch::runBatchOnText(args, input);
  return {std::move(run.output), std::move(run.messages), run.exitStatus};
}

// A line of CSV without quotes, split at its commas.
inline std::vector<std::string> splitAtCommas(const std::string& line) {
  std::vector<std::string> cells;
  std::size_t start = 0;
  for (auto comma = line.find(','); comma != std::string::npos; comma = line.find(',', start)) {
    cells.push_back(line.substr(start, comma - start));
    start = comma + 1;
  }
  cells.push_back(line.substr(start));
  return cells;
}

// The output's lines (CR LF ends), each split at its commas; for output
// whose cells hold no quoted commas.
inline std::vector<std::vector<std::string>> outputCells(const std::string& out) {
  std::vector<std::vector<std::string>> rows;
  std::size_t from = 0;
  for (auto end = out.find("\r\n"); end != std::string::npos; end = out.find("\r\n", from)) {
    rows.push_back(splitAtCommas(out.substr(from, end - from)));
    from = end + 2;
  }
  return rows;
}

using Rows = std::vector<std::vector<std::string>>;

// The cell of the column `name` in `row`, by the run's header `rows[0]`.
inline const std::string& cellNamed(const Rows& rows, std::size_t row, const std::string& name) {
  static const std::string none;
  const auto& header = rows[0];
  const auto at = std::find(header.begin(), header.end(), name);
  if (at == header.end()) {
    ADD_FAILURE() << "no column " << name;
    return none;
  }
  return rows[row][static_cast<std::size_t>(at - header.begin())];
}

// A cell of the output read as a float (the shortest text reads back exact).
inline float cellValue(const std::string& cell) {
  float value = 0.0f;
  std::from_chars(cell.data(), cell.data() + cell.size(), value);
  return value;
}

// The cell of the column `name` in `row`, read as a float.
inline float valueNamed(const Rows& rows, std::size_t row, const std::string& name) {
  return cellValue(cellNamed(rows, row, name));
}

}  // namespace veltramond::testing
