#include "input/defaults_file.h"

#include <array>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "input/blank_text.h"
#include "text/answer_reader.h"
#include "text/printable_text.h"
#include "text/run_stop.h"

namespace veltramond {
namespace {

// The label of each line; the messages show its first 11 characters.
constexpr std::array<std::string_view, 17> kLabels = {
    "1st line.",
    "Analysis Frequency.",
    "MAX Frequency: FMAX.",
    "MIN Frequency: FMIN.",
    "Step Freq:FSTEP.",
    "Dielec Constant: ER.",
    "Dielec Thickness:H1.",
    "Top Cover Height:H2.",
    "Loss Tangent: DLTAN.",
    "Strip Width: W.",
    "MAX StripWidth:WMAX.",
    "MIN StripWidth:WMIN.",
    "WidthStepSize:WSTEP.",
    "MAX Impedance: ZMAX.",
    "MIN Impedance: ZMIN.",
    "Zo Step Size: ZSTEP.",
    "Output Filename: FN.",
};

constexpr std::size_t kShownLabelColumns = 11;

std::string shownLabel(int line) {
  std::string text(kLabels.at(static_cast<std::size_t>(line - 1)).substr(0, kShownLabelColumns));
  text.resize(kShownLabelColumns, ' ');
  return text;
}

// The records of the file, read one after another. The reading ends at the
// first record that is missing, unreadable or fails its test; the reader
// keeps which line that was and whether it was missing.
class DefaultsRecords {
 public:
  explicit DefaultsRecords(std::istream& in) : in_(in) {}

  bool skip() { return next(kTextColumns).has_value(); }

  // Reads the next number line straight into `field`; false when the line is
  // missing or unreadable.
  bool number(float& field) {
    const auto record = next(kNumericColumns);
    if (!record) return false;
    const auto value = parseNumericField(*record);
    if (!value) return false;
    field = *value;
    return true;
  }

  bool text(std::string& field) {
    const auto record = next(kTextColumns);
    if (!record) return false;
    field = parseTextField(*record);
    return true;
  }

  bool missing() const { return missing_; }
  int line() const { return line_; }

 private:
  std::optional<std::string> next(std::size_t columns) {
    ++line_;
    auto record = readRecord(in_, columns);
    if (!record) missing_ = true;
    return record;
  }

  std::istream& in_;
  int line_ = 0;
  bool missing_ = false;
};

// The 17 lines in their order. Each value goes into its design field, is
// tested (the conditions below are the errors), then copied to its fallback;
// the largest width is copied before its test.
bool readRecords(DefaultsRecords& file, State& st) {
  Selections& selections = st.selections;
  LineEntries& line = st.line;
  Ranges& ranges = st.ranges;
  RangeDefaults& rangeDefaults = st.rangeDefaults;
  LineDefaults& lineDefaults = st.lineDefaults;
  float fmax = 0.0f;
  float wmax = 0.0f;
  float zmax = 0.0f;

  if (!file.skip()) return false;

  if (!file.number(selections.fdef) || selections.fdef < 0.0f) return false;
  rangeDefaults.fdefdef = selections.fdef;
  if (!file.number(fmax) || fmax < 0.0f) return false;
  rangeDefaults.fmaxdef = fmax;
  if (!file.number(ranges.fmin) || ranges.fmin > fmax || ranges.fmin < 0.0f) return false;
  rangeDefaults.fmindef = ranges.fmin;
  if (!file.number(ranges.fstep) || ranges.fstep <= 0.0f) return false;
  rangeDefaults.fstepdef = ranges.fstep;

  if (!file.number(line.er) || line.er < 1.0f) return false;
  lineDefaults.erdef = line.er;
  if (!file.number(line.h1) || line.h1 < 0.00001f) return false;
  lineDefaults.h1def = line.h1;
  if (!file.number(line.h2) || line.h2 < line.h1) return false;
  lineDefaults.h2def = line.h2;
  if (!file.number(line.lossTangent) || line.lossTangent < 0.0f) return false;
  lineDefaults.tlosdef = line.lossTangent;

  if (!file.number(ranges.wdef) || ranges.wdef < 0.000025f) return false;
  lineDefaults.wdefdef = ranges.wdef;
  if (!file.number(wmax)) return false;
  lineDefaults.wmaxdef = wmax;
  if (wmax < 0.000025f) return false;
  if (!file.number(line.wmin) || line.wmin < 0.000025f || line.wmin > wmax) return false;
  lineDefaults.wmindef = line.wmin;
  if (!file.number(ranges.wstep) || ranges.wstep <= 0.0f) return false;
  lineDefaults.wstepdef = ranges.wstep;

  if (!file.number(zmax) || zmax < 5.0f) return false;
  rangeDefaults.zmaxdef = zmax;
  if (!file.number(ranges.zmin) || ranges.zmin < 5.0f || ranges.zmin > zmax) return false;
  rangeDefaults.zmindef = ranges.zmin;
  if (!file.number(ranges.zstep) || ranges.zstep <= 0.0f) return false;
  rangeDefaults.zstepdef = ranges.zstep;

  return file.text(line.storageFileName) && !isBlank(line.storageFileName);
}

void reportFailure(Console& con, const DefaultsRecords& file) {
  if (file.missing()) {
    con.line("      End of file in VELTRAMOND default value data file ");
    con.line("      (Veltramond.DEF). Entry missing for variable " + shownLabel(file.line()));
  } else {
    con.line("      Error exists in VELTRAMOND default value data file");
    con.line("      (Veltramond.DEF). Fix entry for variable " + shownLabel(file.line()));
  }
  con.pause();
}

[[noreturn]] void cannotOpen(const std::filesystem::path& path, const std::string& reason) {
  throw RunStop("The defaults file " + printable(path.string()) + " cannot be opened.\n" + reason);
}

std::ifstream openDefaults(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    cannotOpen(path, "File '" + std::string(kDefaultsFileName) + "' does not exist");
  }
  if (ec) cannotOpen(path, ec.message());
  if (std::filesystem::is_directory(status)) {
    cannotOpen(path, std::generic_category().message(EISDIR));
  }
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const int error = errno;
    cannotOpen(path, error != 0 ? std::string(std::strerror(error)) : "Unknown error");
  }
  return in;
}

}  // namespace

bool readDefaultsFile(State& st, Console& con, const RunEnv& env) {
  std::ifstream in = openDefaults(env.dir / kDefaultsFileName);
  DefaultsRecords file(in);
  if (readRecords(file, st)) return true;
  reportFailure(con, file);
  return false;
}

}  // namespace veltramond
