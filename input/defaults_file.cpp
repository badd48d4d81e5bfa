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
  Selections& b1 = st.selections;
  LineEntries& b2 = st.line;
  Ranges& b3 = st.ranges;
  RangeDefaults& b5 = st.rangeDefaults;
  LineDefaults& b6 = st.lineDefaults;
  float fmax = 0.0f;
  float wmax = 0.0f;
  float zmax = 0.0f;

  if (!file.skip()) return false;

  if (!file.number(b1.fdef) || b1.fdef < 0.0f) return false;
  b5.fdefdef = b1.fdef;
  if (!file.number(fmax) || fmax < 0.0f) return false;
  b5.fmaxdef = fmax;
  if (!file.number(b3.fmin) || b3.fmin > fmax || b3.fmin < 0.0f) return false;
  b5.fmindef = b3.fmin;
  if (!file.number(b3.fstep) || b3.fstep <= 0.0f) return false;
  b5.fstepdef = b3.fstep;

  if (!file.number(b2.er) || b2.er < 1.0f) return false;
  b6.erdef = b2.er;
  if (!file.number(b2.h1) || b2.h1 < 0.00001f) return false;
  b6.h1def = b2.h1;
  if (!file.number(b2.h2) || b2.h2 < b2.h1) return false;
  b6.h2def = b2.h2;
  if (!file.number(b2.lossTangent) || b2.lossTangent < 0.0f) return false;
  b6.tlosdef = b2.lossTangent;

  if (!file.number(b3.wdef) || b3.wdef < 0.000025f) return false;
  b6.wdefdef = b3.wdef;
  if (!file.number(wmax)) return false;
  b6.wmaxdef = wmax;
  if (wmax < 0.000025f) return false;
  if (!file.number(b2.wmin) || b2.wmin < 0.000025f || b2.wmin > wmax) return false;
  b6.wmindef = b2.wmin;
  if (!file.number(b3.wstep) || b3.wstep <= 0.0f) return false;
  b6.wstepdef = b3.wstep;

  if (!file.number(zmax) || zmax < 5.0f) return false;
  b5.zmaxdef = zmax;
  if (!file.number(b3.zmin) || b3.zmin < 5.0f || b3.zmin > zmax) return false;
  b5.zmindef = b3.zmin;
  if (!file.number(b3.zstep) || b3.zstep <= 0.0f) return false;
  b5.zstepdef = b3.zstep;

  return file.text(b2.storageFileName) && !isBlank(b2.storageFileName);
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
  throw RunStop("The defaults file " + path.string() + " cannot be opened.\n" + reason);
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
