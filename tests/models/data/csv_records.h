// Reads a committed table of solved or simulated lines: one header line of
// column names, then one comma-separated record per line; each record is
// turned into the test's own struct by `make`, which reads its cells by
// column name. Lines starting with `#` are comments, wherever they stand.
#pragma once

#include <cstddef>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace veltramond::data {

// One record of the table, its cells found by column name.
class CsvRecord {
 public:
  CsvRecord(const std::map<std::string, std::size_t>& column, std::vector<std::string> cells)
      : column_(column), cells_(std::move(cells)) {}

  float number(const char* name) const { return std::stof(text(name)); }
  // An empty (or missing trailing) cell is none.
  std::optional<float> optionalNumber(const char* name) const {
    const std::string& cell = text(name);
    if (cell.empty()) return std::nullopt;
    return std::stof(cell);
  }
  const std::string& text(const char* name) const {
    static const std::string empty;
    const std::size_t at = column_.at(name);
    return at < cells_.size() ? cells_[at] : empty;
  }

 private:
  const std::map<std::string, std::size_t>& column_;
  std::vector<std::string> cells_;
};

// Every record of the file `name` (a path below the tests folder), made into
// a T by `make(const CsvRecord&)`.
template <typename T, typename Make>
std::vector<T> readCsvRecords(const std::string& name, Make make) {
  std::ifstream in(std::string(VELTRAMOND_TEST_DATA) + "/" + name);
  std::vector<T> records;
  std::string text;
  const auto nextLine = [&in, &text] {
    while (std::getline(in, text)) {
      if (text.empty() || text.front() != '#') return true;
    }
    return false;
  };
  if (!nextLine()) return records;
  std::map<std::string, std::size_t> column;
  std::istringstream header(text);
  for (std::string name_; std::getline(header, name_, ',');) column[name_] = column.size();
  while (nextLine()) {
    std::vector<std::string> cells;
    std::istringstream row(text);
    for (std::string value; std::getline(row, value, ',');) cells.push_back(value);
    records.push_back(make(CsvRecord(column, std::move(cells))));
  }
  return records;
}

}  // namespace veltramond::data
