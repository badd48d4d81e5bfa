// Reads a table of reference values written by line_models.py: '#' comment
// lines, one header line of column names, then one line of numbers per case.
#pragma once

#include <cmath>
#include <cstddef>
#include <fstream>
#include <limits>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace veltramond::reference {

class Table {
 public:
  // `name` is the file's path below the tests folder.
  explicit Table(const std::string& name) {
    const std::string path = std::string(VELTRAMOND_TEST_DATA) + "/" + name;
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot open " + path);
    std::string line;
    bool header = true;
    while (std::getline(in, line)) {
      if (line.empty() || line[0] == '#') continue;
      std::stringstream cells(line);
      std::string cell;
      std::vector<double> row;
      for (int i = 0; std::getline(cells, cell, ','); ++i) {
        if (header) {
          columns_[cell] = i;
        } else {
          row.push_back(std::stod(cell));
        }
      }
      if (!header) rows_.push_back(row);
      header = false;
    }
  }

  std::size_t size() const { return rows_.size(); }

  double value(std::size_t row, const std::string& column) const {
    return rows_.at(row).at(columns_.at(column));
  }

  // An input of the case: every input is a single-precision value.
  float input(std::size_t row, const std::string& column) const {
    return static_cast<float>(value(row, column));
  }

 private:
  std::map<std::string, int> columns_;
  std::vector<std::vector<double>> rows_;
};

// The table of single lines: static, dispersive, loss and mode results.
inline const Table& lineModels() {
  static const Table table("models/reference/line_models.csv");
  return table;
}

// The table of sensitivities of the dispersive impedance.
inline const Table& sensitivities() {
  static const Table table("models/reference/sensitivities.csv");
  return table;
}

// The largest difference of one quantity from its reference over a table,
// relative to an allowance that may change from row to row.
class Worst {
 public:
  // `allowed` is the difference that this row may show; a reference of 0
  // with an allowance of 0 asks for an exact 0.
  void add(double got, double ref, double allowed, std::size_t row) {
    const double diff = std::fabs(got - ref);
    const double ratio = diff == 0.0     ? 0.0
                         : allowed > 0.0 ? diff / allowed
                                         : std::numeric_limits<double>::infinity();
    if (ratio > ratio_) {
      ratio_ = ratio;
      row_ = row;
      got_ = got;
      ref_ = ref;
    }
  }

  // The worst difference as a share of its allowance: at most 1 passes.
  double ratio() const { return ratio_; }

  std::string where() const {
    std::ostringstream text;
    text.precision(9);
    text << "row " << row_ << ": got " << got_ << ", reference " << ref_;
    return text.str();
  }

 private:
  double ratio_ = 0.0;
  std::size_t row_ = 0;
  double got_ = 0.0;
  double ref_ = 0.0;
};

}  // namespace veltramond::reference
