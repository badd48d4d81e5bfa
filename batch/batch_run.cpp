#include "batch/batch_run.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <optional>
#include <stdexcept>

#include "batch/csv_text.h"
#include "batch/input_columns.h"
#include "batch/length_units.h"
#include "batch/line_results_row.h"
#include "batch/line_row.h"
#include "batch/result_csv.h"
#include "batch/usage.h"

namespace veltramond::batch {

namespace {

constexpr std::size_t flushSize = 1 << 16;

// A problem that ends the run before any output.
class Unusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  bool help = false;
  LengthUnit unit = LengthUnit::inch;
  std::optional<std::string> file;
};

LengthUnit unitNamed(const std::string& name) {
  const auto unit = lengthUnitNamed(name);
  if (!unit) throw Unusable("unknown unit \"" + name + "\" (inch, mil or mm)");
  return *unit;
}

Options readOptions(const std::vector<std::string>& args) {
  Options options;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      options.help = true;
    } else if (arg == "--units") {
      if (i + 1 == args.size()) throw Unusable("--units needs a unit (inch, mil or mm)");
      options.unit = unitNamed(args[++i]);
    } else if (arg.rfind("--units=", 0) == 0) {
      options.unit = unitNamed(arg.substr(8));
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw Unusable("unknown option \"" + arg + "\"");
    } else if (options.file) {
      throw Unusable("more than one input file");
    } else {
      options.file = arg;
    }
  }
  return options;
}

std::string readAll(std::istream& stream) {
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

std::string inputText(const Options& options, std::istream& in) {
  if (!options.file || *options.file == "-") return readAll(in);
  std::ifstream file(*options.file, std::ios::binary);
  if (!file) throw Unusable("cannot open " + *options.file + ": " + std::strerror(errno));
  std::string text = readAll(file);
  if (file.bad()) throw Unusable("cannot read " + *options.file + ": " + std::strerror(errno));
  return text;
}

std::string inputName(const Options& options) {
  return options.file && *options.file != "-" ? *options.file : "standard input";
}

// Reads the whole text once, so that text that is not CSV ends the run
// before any output; returns the header's columns.
ColumnMap checkedColumns(const std::string& text, const std::string& name) {
  try {
    CsvReader reader(text);
    CsvRecord header;
    if (!reader.next(header)) throw Unusable(name + " is empty: no header");
    std::optional<ColumnMap> columns;
    try {
      columns.emplace(header.cells);
    } catch (const HeaderError& e) {
      throw Unusable(name + ": header: " + e.what());
    }
    CsvRecord record;
    while (reader.next(record)) {
    }
    return *columns;
  } catch (const CsvError& e) {
    throw Unusable(name + " is not CSV: line " + std::to_string(e.line()) + ": " + e.what());
  }
}

// Writes the header and a row for every record after the input's header;
// returns whether every row was computed.
bool writeRows(const std::string& input, const ColumnMap& columns, LengthUnit unit,
               std::ostream& out) {
  bool allComputed = true;
  std::string text = resultHeader();
  CsvReader reader(input);
  CsvRecord record;
  reader.next(record);  // the header
  while (reader.next(record)) {
    if (isBlankRecord(record)) continue;
    const LineRow row = readLineRow(record, columns, unit);
    const std::string where = "row " + std::to_string(record.line) + ": ";
    if (!row.problem.empty()) {
      appendResultRow(text, row.used, nullptr, where + row.problem);
      allComputed = false;
    } else {
      const ComputedRow computed = computeLineRow(row.used);
      const bool complete = computed.problem.empty();
      appendResultRow(text, row.used, computed.analysed ? &computed.results : nullptr,
                      complete ? "ok" : where + computed.problem);
      allComputed = allComputed && complete;
    }
    if (text.size() >= flushSize) {
      out << text;
      text.clear();
    }
  }
  out << text;
  return allComputed;
}

}  // namespace

int runBatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err) {
  Options options;
  try {
    options = readOptions(args);
    if (options.help) {
      out << usageText() << std::flush;
      return 0;
    }
    const std::string text = inputText(options, in);
    const ColumnMap columns = checkedColumns(text, inputName(options));
    const bool allComputed = writeRows(text, columns, options.unit, out);
    out.flush();
    if (!out) {
      err << "veltramond-batch: the results could not be written\r\n";
      return 2;
    }
    return allComputed ? 0 : 1;
  } catch (const Unusable& e) {
    err << "veltramond-batch: " << e.what() << "\r\n"
        << "Try 'veltramond-batch --help' for the columns and options.\r\n";
    return 2;
  }
}

}  // namespace veltramond::batch
