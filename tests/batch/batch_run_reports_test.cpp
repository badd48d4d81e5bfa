// The batch command computes what the interactive program prints: for a few
// lines, a whole interactive session prints all five width and frequency
// tables, and every printed value equals the batch command's value for the
// same line rounded to the table's decimals, half away from zero.
#include <gtest/gtest.h>

#include <array>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "driver/program.h"
#include "driver/row_value.h"
#include "support/batch_run_fixture.h"
#include "support/report_fixture.h"
#include "support/temp_dir.h"

namespace veltramond {
namespace {

using testing::cellValue;
using testing::linesOf;
using testing::outputCells;
using testing::runBatchOn;

// A line and the ranges of its tables, as typed at the dialog.
struct LineCase {
  const char* name;
  const char* h1;
  const char* h2;
  const char* er;
  const char* lossTangent;
  const char* t;                           // typed after thickness choice 6
  int metal;                               // conductivity menu choice
  const char* sigma;                       // its conductivity, S/m
  int rough;                               // roughness menu choice
  const char* roughness;                   // its roughness, micro-inch
  const char* f;                           // design frequency, GHz
  std::array<const char*, 3> widths;       // minimum, maximum, step, inch
  std::array<const char*, 3> frequencies;  // GHz
  const char* wdef;                        // width of the frequency table, inch
  std::array<const char*, 3> impedances;   // ohm
};

std::ostream& operator<<(std::ostream& os, const LineCase& c) {
  return os << c.name;
}

float typed(const char* text) {
  return std::stof(text);
}

// The answers of one session: impedance and sensitivity analysis, frequency
// analysis, then a new design with the synthesis options 1 and 2.
std::string sessionAnswers(const LineCase& c) {
  std::vector<std::string> dims = {c.h1, c.h2, c.er, c.lossTangent, "6", c.t};
  if (typed(c.t) != 0.0f) {
    dims.push_back(std::to_string(c.metal));
    dims.push_back(std::to_string(c.rough));
  }
  std::vector<std::string> a = {"1"};
  a.insert(a.end(), dims.begin(), dims.end());
  const auto& w = c.widths;
  const auto& fr = c.frequencies;
  const auto& z = c.impedances;
  for (const std::string& s :
       {std::string("1"), std::string(c.f), std::string(w[0]), std::string(w[1]), std::string(w[2]),
        std::string("0"), std::string("1")}) {
    a.push_back(s);
  }
  for (const char* s : {"2", w[0], w[1], w[2], c.f, "0", "1"}) a.emplace_back(s);
  for (const char* s : {"3", fr[0], fr[1], fr[2], c.wdef, "0", "2"}) a.emplace_back(s);
  a.emplace_back("2");
  a.insert(a.end(), dims.begin(), dims.end());
  for (const char* s : {z[0], z[1], z[2], "1", c.f, "0", "1"}) a.emplace_back(s);
  for (const char* s : {z[0], z[1], z[2], "2", c.f, "0", "3"}) a.emplace_back(s);
  std::string text;
  for (const auto& s : a) text += s + "\n";
  return text;
}

std::string interactiveConsole(const LineCase& c) {
  testing::TempDir dir;
  dir.write("Veltramond.DEF",
            "Design defaults\n10\n18\n2\n1\n9.8\n0.05\n0.5\n0.001\n0.05\n0.2\n0.01\n0.01\n100\n"
            "20\n5\nresults.txt\n");
  std::istringstream in(sessionAnswers(c));
  std::ostringstream out;
  std::ostringstream err;
  EXPECT_EQ(runProgram(in, out, err, RunEnv{dir.path(), RunDate{7, 4, 2024, 9, 5, 3}}), 0)
      << err.str();
  return out.str();
}

// The row blocks of the console, in the order printed: the lines between a
// heading rule and the next empty line or closing rule.
std::vector<std::vector<std::string>> tables(const std::string& console) {
  const std::string widthRule = std::string(6, ' ') + std::string(73, '-');
  const std::string frequencyRule = std::string(4, ' ') + std::string(76, '-');
  const std::string closingRule = std::string(6, ' ') + std::string(72, '-');
  std::vector<std::vector<std::string>> blocks;
  bool inTable = false;
  for (const std::string& line : linesOf(console)) {
    if (line == widthRule || line == frequencyRule) {
      blocks.emplace_back();
      inTable = true;
    } else if (line.empty() || line == closingRule) {
      inTable = false;
    } else if (inTable) {
      blocks.back().push_back(line);
    }
  }
  return blocks;
}

// Whether `printed` is `value` rounded to `decimals`, half away from zero,
// judged from the printed number itself rather than by rounding again: it
// has `decimals` digits after its point, lies within half a unit of its last
// place from the value (a tie only away from zero), and carries a minus sign
// exactly when the value's sign bit is set.
::testing::AssertionResult isRoundingOf(const std::string& printed, float value, int decimals) {
  const auto point = printed.find('.');
  if (point == std::string::npos ||
      printed.size() - point - 1 != static_cast<std::size_t>(decimals))
    return ::testing::AssertionFailure() << printed << " has not " << decimals << " decimals";
  long double shown = 0;
  std::istringstream(printed) >> shown;
  const long double exact = value;
  const long double halfUnit = 0.5L * std::pow(10.0L, -decimals);
  const long double off = std::fabs(shown - exact);
  const bool tie = std::fabs(off - halfUnit) <= 1e-9L * halfUnit;
  const bool nearest = off < halfUnit || (tie && std::fabs(shown) > std::fabs(exact));
  if (!nearest) {
    return ::testing::AssertionFailure() << printed << " is not " << static_cast<double>(value)
                                         << " to " << decimals << " decimals";
  }
  if ((printed.front() == '-') != static_cast<bool>(std::signbit(value))) {
    return ::testing::AssertionFailure() << printed << ": wrong sign for " << value;
  }
  return ::testing::AssertionSuccess();
}

// The printed field at 1-based columns first..first+width-1, blanks removed
// and a left-out leading zero put back.
std::string printedField(const std::string& line, std::size_t first, std::size_t width) {
  std::string text;
  for (char ch : line.substr(first - 1, width)) {
    if (ch != ' ') text += ch;
  }
  if (text.rfind('.', 0) == 0) text = "0" + text;
  if (text.rfind("-.", 0) == 0) text = "-0" + text.substr(1);
  return text;
}

struct Field {
  std::size_t first;
  std::size_t width;
  int decimals;
  const char* column;  // of the batch output
  bool negated;        // the table prints the negated value
};

class BatchOutput {
 public:
  explicit BatchOutput(const std::string& out) : rows_(outputCells(out)) {
    for (std::size_t i = 0; i < rows_.front().size(); ++i) index_[rows_.front()[i]] = i;
  }
  std::size_t rows() const { return rows_.size() - 1; }
  const std::string& cell(std::size_t row, const std::string& column) const {
    return rows_[row + 1].at(index_.at(column));
  }
  float value(std::size_t row, const std::string& column) const {
    return cellValue(cell(row, column));
  }

 private:
  std::vector<std::vector<std::string>> rows_;
  std::map<std::string, std::size_t> index_;
};

void expectRowsEqual(const std::vector<std::string>& table, const BatchOutput& batch,
                     std::size_t firstBatchRow, const std::vector<Field>& fields,
                     const char* tableName) {
  for (std::size_t row = 0; row < table.size(); ++row) {
    ASSERT_EQ(batch.cell(firstBatchRow + row, "status"), "ok");
    for (const Field& field : fields) {
      float value = batch.value(firstBatchRow + row, field.column);
      if (field.negated) value = -value;
      EXPECT_TRUE(
          isRoundingOf(printedField(table[row], field.first, field.width), value, field.decimals))
          << tableName << " row " << row << ", " << field.column << "\n"
          << table[row];
    }
  }
}

std::string cells(std::initializer_list<std::string> values) {
  std::string line;
  for (const auto& v : values) line += (line.empty() ? "" : ",") + v;
  return line + "\n";
}

std::string text(float value) {
  std::array<char, 32> buffer{};
  return {buffer.data(), std::to_chars(buffer.data(), buffer.data() + buffer.size(), value).ptr};
}

class BatchMatchesReports : public ::testing::TestWithParam<LineCase> {};

TEST_P(BatchMatchesReports, InEveryTableColumn) {
  const LineCase& c = GetParam();
  const std::string console = interactiveConsole(c);
  const auto blocks = tables(console);
  ASSERT_EQ(blocks.size(), 5u);
  const auto& impedance = blocks[0];
  const auto& sensitivity = blocks[1];
  const auto& frequency = blocks[2];
  const auto& synthesis = blocks[3];
  const auto& synthesisSensitivity = blocks[4];

  // one batch row per table row: the widths, then the frequencies, then the
  // impedances, each as the session's row values
  const std::string sigma = typed(c.t) != 0.0f ? c.sigma : "";
  const std::string rough = typed(c.t) != 0.0f ? c.roughness : "";
  std::string input = "er,h1,h2,t,tand,sigma,roughness,f,w,z\n";
  const auto line = [&](const std::string& f, const std::string& w, const std::string& z) {
    input += cells({c.er, c.h1, c.h2, c.t, c.lossTangent, sigma, rough, f, w, z});
  };
  for (std::size_t il = 0; il < impedance.size(); ++il) {
    line(c.f, text(rowValue(typed(c.widths[0]), static_cast<int>(il), typed(c.widths[2]))), "");
  }
  for (std::size_t il = 0; il < frequency.size(); ++il) {
    const float f =
        rowValue(typed(c.frequencies[0]), static_cast<int>(il), typed(c.frequencies[2]));
    line(text(f), c.wdef, "");
  }
  for (std::size_t il = 0; il < synthesis.size(); ++il) {
    line(c.f, "",
         text(rowValue(typed(c.impedances[0]), static_cast<int>(il), typed(c.impedances[2]))));
  }
  const auto run = runBatchOn(input);
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  const BatchOutput batch(run.out);
  ASSERT_EQ(batch.rows(), impedance.size() + frequency.size() + synthesis.size());
  ASSERT_EQ(sensitivity.size(), impedance.size());
  ASSERT_EQ(synthesisSensitivity.size(), synthesis.size());
  ASSERT_GE(impedance.size(), 5u);
  ASSERT_GE(frequency.size(), 5u);
  ASSERT_GE(synthesis.size(), 5u);

  const std::vector<Field> impedanceFields = {{7, 7, 4, "w_in", false},
                                              {14, 8, 3, "w_over_h1", false},
                                              {22, 9, 2, "zo_ohm", false},
                                              {31, 8, 3, "ef", false},
                                              {39, 8, 2, "zof_ohm", false},
                                              {47, 8, 3, "eff", false},
                                              {55, 8, 3, "loss_conductor_db_per_in", true},
                                              {63, 8, 3, "loss_dielectric_db_per_in", true},
                                              {71, 8, 3, "loss_radiation_db_per_in", true}};
  const std::vector<Field> sensitivityFields = {
      {7, 8, 4, "w_in", false},     {15, 8, 4, "w_over_h1", false}, {23, 8, 3, "zof_ohm", false},
      {31, 8, 4, "eff", false},     {39, 8, 4, "sens_h2", false},   {47, 8, 4, "sens_w", false},
      {55, 8, 4, "sens_h1", false}, {63, 8, 4, "sens_t", false},    {71, 8, 4, "sens_er", false}};
  const std::vector<Field> frequencyFields = {{4, 7, 3, "f_ghz", false},
                                              {11, 8, 3, "wavelength_in", false},
                                              {19, 9, 3, "zof_ohm", false},
                                              {28, 8, 3, "eff", false},
                                              {36, 8, 1, "q_unloaded", false},
                                              {45, 9, 4, "loss_conductor_db_per_in", true},
                                              {54, 9, 4, "loss_dielectric_db_per_in", true},
                                              {63, 9, 4, "loss_radiation_db_per_in", true},
                                              {72, 9, 4, "loss_total_db_per_in", true}};

  expectRowsEqual(impedance, batch, 0, impedanceFields, "impedance analysis");
  expectRowsEqual(sensitivity, batch, 0, sensitivityFields, "sensitivity analysis");
  const std::size_t firstFrequency = impedance.size();
  expectRowsEqual(frequency, batch, firstFrequency, frequencyFields, "frequency analysis");

  // a synthesis table shows the target impedance where an analysis shows the
  // line's own
  const std::size_t firstSynthesis = firstFrequency + frequency.size();
  auto synthesisFields = impedanceFields;
  synthesisFields[4].column = "z_ohm";
  expectRowsEqual(synthesis, batch, firstSynthesis, synthesisFields, "synthesis option 1");
  auto synthesisSensitivityFields = sensitivityFields;
  synthesisSensitivityFields[2].column = "z_ohm";
  expectRowsEqual(synthesisSensitivity, batch, firstSynthesis, synthesisSensitivityFields,
                  "synthesis option 2");

  // the cutoffs after the frequency table
  const auto te = console.find("TE-Mode Cutoff Frequency =");
  const auto tm = console.find("TM-Mode Cutoff Frequency =");
  ASSERT_NE(te, std::string::npos);
  ASSERT_NE(tm, std::string::npos);
  EXPECT_TRUE(isRoundingOf(printedField(console.substr(te + 26, 7), 1, 7),
                           batch.value(firstFrequency, "te_cutoff_ghz"), 2));
  EXPECT_TRUE(isRoundingOf(printedField(console.substr(tm + 26, 7), 1, 7),
                           batch.value(firstFrequency, "tm_cutoff_ghz"), 2));
}

INSTANTIATE_TEST_SUITE_P(Lines, BatchMatchesReports,
                         ::testing::Values(
                             // alumina under a cover, 1-ounce copper
                             LineCase{"AluminaCopper",
                                      "0.025",
                                      "0.25",
                                      "9.8",
                                      "0.0002",
                                      "0.0014",
                                      2,
                                      "58000000",
                                      4,
                                      "5",
                                      "10",
                                      {"0.005", "0.05", "0.005"},
                                      {"1", "18", "1"},
                                      "0.024",
                                      {"20", "100", "10"}},
                             // a strip without thickness under a low cover: the cover acts on
                             // the impedance, and there is no conductor loss
                             LineCase{"PtfeBareStripLowCover",
                                      "0.01",
                                      "0.03",
                                      "2.2",
                                      "0.0009",
                                      "0",
                                      2,
                                      "",
                                      4,
                                      "",
                                      "5",
                                      {"0.002", "0.06", "0.004"},
                                      {"0.5", "40", "2.5"},
                                      "0.03",
                                      {"30", "120", "15"}},
                             // a lossy glass-epoxy board, rough gold, cover at the substrate
                             LineCase{"Fr4RoughGold",
                                      "0.0625",
                                      "0.0625",
                                      "4.4",
                                      "0.02",
                                      "0.0028",
                                      3,
                                      "43000000",
                                      1,
                                      "40",
                                      "2.4",
                                      {"0.01", "0.2", "0.019"},
                                      {"0.1", "30", "3.3"},
                                      "0.115",
                                      {"10", "150", "20"}},
                             // a thin film on a thin high-permittivity substrate, brass
                             LineCase{"ThinFilmBrass",
                                      "0.015",
                                      "0.05",
                                      "12.9",
                                      "0.004",
                                      "0.0003",
                                      5,
                                      "10000000",
                                      5,
                                      "1",
                                      "30",
                                      {"0.001", "0.03", "0.0025"},
                                      {"5", "60", "5"},
                                      "0.012",
                                      {"25", "75", "5"}}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace veltramond
