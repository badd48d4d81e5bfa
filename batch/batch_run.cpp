#include "batch/batch_run.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <fstream>
#include <optional>
#include <stdexcept>

#include "batch/csv_text.h"
#include "batch/input_bytes.h"
#include "batch/input_columns.h"
#include "batch/length_units.h"
#include "batch/line_results_row.h"
#include "batch/line_row.h"
#include "batch/pair_results_row.h"
#include "batch/result_csv.h"
#include "batch/usage.h"
#include "text/printable_text.h"

namespace veltramond::batch {

namespace {

constexpr std::size_t flushSize = 1 << 16;
constexpr const char* program = "veltramond-batch: ";

// A problem that ends the run before any output.
class Unusable : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The output could not be written.
class WriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct Options {
  bool help = false;
  bool version = false;
  LengthUnit unit = LengthUnit::inch;
  std::optional<std::string> file;
};

bool asksForHelp(const std::string& arg) {
  return arg == "--help" || arg == "-h";
}

LengthUnit unitNamed(const std::string& name) {
  const auto unit = lengthUnitNamed(name);
  if (!unit) throw Unusable("unknown unit \"" + printable(name) + "\" (inch, mil or mm)");
  return *unit;
}

// --help wins over every other argument, right or wrong.
Options readOptions(const std::vector<std::string>& args) {
  Options options;
  for (const std::string& arg : args) {
    if (asksForHelp(arg)) {
      options.help = true;
      return options;
    }
  }
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--version") {
      options.version = true;
    } else if (arg == "--units") {
      if (i + 1 == args.size()) throw Unusable("--units needs a unit (inch, mil or mm)");
      options.unit = unitNamed(args[++i]);
    } else if (arg.rfind("--units=", 0) == 0) {
      options.unit = unitNamed(arg.substr(8));
    } else if (arg.size() > 1 && arg[0] == '-') {
      throw Unusable("unknown option \"" + printable(arg) + "\"");
    } else if (options.file) {
      throw Unusable("more than one input file");
    } else {
      options.file = arg;
    }
  }
  return options;
}

// The system's words for the error of the latest call, if it set one.
std::string cause(int error) {
  return error != 0 ? std::strerror(error) : "the cause is not known";
}

// Writes `text` to `out` and empties it; throws WriteError when it fails.
void emit(std::ostream& out, std::string& text) {
  errno = 0;
  out.write(text.data(), static_cast<std::streamsize>(text.size()));
  out.flush();
  text.clear();
  if (!out) throw WriteError("cannot write the results: " + cause(errno));
}

// The header's columns; a header that cannot be used ends the run.
ColumnMap readHeader(CsvReader& reader, const std::string& name) {
  CsvRecord header;
  if (!reader.next(header)) throw Unusable(name + " is empty: no header");
  if (!header.broken.empty()) {
    throw Unusable(name + " is not CSV: line " + std::to_string(header.line) + ": " +
                   header.broken);
  }
  try {
    return ColumnMap(header.cells);
  } catch (const HeaderError& e) {
    throw Unusable(name + ": header: " + e.what());
  }
}

// The status of a computed row: "ok", or the first result that is not a
// finite number.
std::string computedStatus(const std::optional<std::string>& nonFinite, const std::string& where) {
  if (!nonFinite) return "ok";
  return where + *nonFinite + " is not a finite number: the line lies outside the models' range";
}

// The row of one record after the header; returns whether it was computed.
bool appendRow(std::string& text, const CsvRecord& record, const ColumnMap& columns,
               LengthUnit unit) {
  const bool withPairs = columns.hasPairColumns();
  const std::string where = "row " + std::to_string(record.line) + ": ";
  if (!record.broken.empty()) {
    appendResultRow(text, RowInputs{}, {}, unit, withPairs, where + "not CSV: " + record.broken);
    return false;
  }
  LineRow row = readLineRow(record, columns, unit);
  if (!row.problem.empty()) {
    appendResultRow(text, row.used, {}, unit, withPairs, where + row.problem);
    return false;
  }
  RowResults results;
  ComputedRow line;
  ComputedPair pair;
  if (row.pair) {
    pair = computePairRow(row.used, unit);
    if (!pair.analysed) {
      appendResultRow(text, row.used, {}, unit, withPairs, where + pair.problem);
      return false;
    }
    results.pair = &pair.results;
  } else {
    line = computeLineRow(row.used, unit);
    if (!line.analysed) {
      appendResultRow(text, row.used, {}, unit, withPairs, where + line.problem);
      return false;
    }
    results.line = &line.results;
  }
  const auto nonFinite = firstNonFiniteResult(row.used, results, unit, withPairs);
  appendResultRow(text, row.used, results, unit, withPairs, computedStatus(nonFinite, where));
  return !nonFinite;
}

// Reads, computes and writes the rows one by one, a piece of output at a
// time; returns whether every row was computed. The rows before a read
// error are written.
bool writeRows(CsvReader& reader, const ColumnMap& columns, LengthUnit unit, std::ostream& out) {
  bool allComputed = true;
  std::string text = resultHeader(unit, columns.hasPairColumns());
  CsvRecord record;
  try {
    while (reader.next(record)) {
      if (record.broken.empty() && isBlankRecord(record)) continue;
      allComputed = appendRow(text, record, columns, unit) && allComputed;
      if (text.size() >= flushSize) emit(out, text);
    }
  } catch (const InputError&) {
    emit(out, text);
    throw;
  }
  emit(out, text);
  return allComputed;
}

int run(const Options& options, std::istream& in, std::ostream& out) {
  std::ifstream file;
  std::istream* stream = &in;
  std::string name = "standard input";
  if (options.file && *options.file != "-") {
    name = printable(*options.file);
    errno = 0;
    file.open(*options.file, std::ios::binary);
    if (!file) throw InputError("cannot open " + name + ": " + cause(errno));
    stream = &file;
  }
  InputBytes bytes(*stream, name);
  CsvReader reader(bytes);
  const ColumnMap columns = readHeader(reader, name);
  return writeRows(reader, columns, options.unit, out) ? 0 : 1;
}

}  // namespace

int runBatch(const std::vector<std::string>& args, std::istream& in, std::ostream& out,
             std::ostream& err) {
  try {
    const Options options = readOptions(args);
    if (options.help || options.version) {
      std::string text = options.help ? usageText() : versionText();
      emit(out, text);
      return 0;
    }
    return run(options, in, out);
  } catch (const Unusable& e) {
    err << program << e.what() << "\n"
        << "Try 'veltramond-batch --help' for the columns and options.\n";
  } catch (const InputError& e) {
    err << program << e.what() << "\n";
  } catch (const WriteError& e) {
    err << program << e.what() << "\n";
  } catch (const std::exception& e) {  // no memory, or a fault of the program
    err << program << "stopped: " << e.what() << "\n";
  }
  err.flush();
  return 2;
}

}  // namespace veltramond::batch
