// Fuzz target: the defaults-file reader.
//
// The input is the whole defaults file. It is written into a scratch folder
// (made once per process) and read by readDefaultsFile with a console whose
// input is one empty line (the pause after a message). An independent reading
// of the 17 lines (reading_oracle.h and the table of tests below) decides the
// outcome, and the reader must agree: accepted, or the exact two-line message
// naming the first missing or faulty line, followed by one pause; every field
// read before the stop holds its value, every fallback of a line that passed
// equals its field.
#include <unistd.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "fuzz/reading_oracle.h"
#include "input/defaults_file.h"
#include "input/state.h"
#include "text/console.h"
#include "text/run_env.h"

namespace {

namespace fs = std::filesystem;
using veltramond::State;

[[noreturn]] void fail(const char* what, int line) {
  std::fprintf(stderr, "MISMATCH: %s (line %d)\n", what, line);
  std::abort();
}

const fs::path& scratch() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "veltramond-fuzz-defaults.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    return fs::path(pattern);
  }();
  return dir;
}

// Removes the scratch folder when the process ends normally.
void removeScratch() {
  std::error_code ec;
  fs::remove_all(scratch(), ec);
}

// The text of each line's label shown in the messages.
constexpr std::array<const char*, 17> kShown = {
    "1st line.  ", "Analysis Fr", "MAX Frequen", "MIN Frequen", "Step Freq:F", "Dielec Cons",
    "Dielec Thic", "Top Cover H", "Loss Tangen", "Strip Width", "MAX StripWi", "MIN StripWi",
    "WidthStepSi", "MAX Impedan", "MIN Impedan", "Zo Step Siz", "Output File"};

// Where a number line of the file goes: its design field (or nothing for the
// three upper ends that live only as fallbacks), its fallback, and whether
// the value is an error given the values read before it.
struct NumberLine {
  std::function<float*(State&)> field;
  std::function<float&(State&)> fallback;
  std::function<bool(float v, const std::array<float, 18>& seen)> bad;
};

std::array<NumberLine, 18> numberLines() {
  std::array<NumberLine, 18> n{};
  n[2] = {[](State& s) { return &s.selections.fdef; },
          [](State& s) -> float& { return s.rangeDefaults.fdefdef; },
          [](float v, const auto&) { return v < 0.0f; }};
  n[3] = {[](State&) { return nullptr; },
          [](State& s) -> float& { return s.rangeDefaults.fmaxdef; },
          [](float v, const auto&) { return v < 0.0f; }};
  n[4] = {[](State& s) { return &s.ranges.fmin; },
          [](State& s) -> float& { return s.rangeDefaults.fmindef; },
          [](float v, const auto& seen) { return v > seen[3] || v < 0.0f; }};
  n[5] = {[](State& s) { return &s.ranges.fstep; },
          [](State& s) -> float& { return s.rangeDefaults.fstepdef; },
          [](float v, const auto&) { return v <= 0.0f; }};
  n[6] = {[](State& s) { return &s.line.er; },
          [](State& s) -> float& { return s.lineDefaults.erdef; },
          [](float v, const auto&) { return v < 1.0f; }};
  n[7] = {[](State& s) { return &s.line.h1; },
          [](State& s) -> float& { return s.lineDefaults.h1def; },
          [](float v, const auto&) { return v < 0.00001f; }};
  n[8] = {[](State& s) { return &s.line.h2; },
          [](State& s) -> float& { return s.lineDefaults.h2def; },
          [](float v, const auto& seen) { return v < seen[7]; }};
  n[9] = {[](State& s) { return &s.line.lossTangent; },
          [](State& s) -> float& { return s.lineDefaults.tlosdef; },
          [](float v, const auto&) { return v < 0.0f; }};
  n[10] = {[](State& s) { return &s.ranges.wdef; },
           [](State& s) -> float& { return s.lineDefaults.wdefdef; },
           [](float v, const auto&) { return v < 0.000025f; }};
  n[11] = {[](State&) { return nullptr; },
           [](State& s) -> float& { return s.lineDefaults.wmaxdef; },
           [](float v, const auto&) { return v < 0.000025f; }};
  n[12] = {[](State& s) { return &s.line.wmin; },
           [](State& s) -> float& { return s.lineDefaults.wmindef; },
           [](float v, const auto& seen) { return v < 0.000025f || v > seen[11]; }};
  n[13] = {[](State& s) { return &s.ranges.wstep; },
           [](State& s) -> float& { return s.lineDefaults.wstepdef; },
           [](float v, const auto&) { return v <= 0.0f; }};
  n[14] = {[](State&) { return nullptr; },
           [](State& s) -> float& { return s.rangeDefaults.zmaxdef; },
           [](float v, const auto&) { return v < 5.0f; }};
  n[15] = {[](State& s) { return &s.ranges.zmin; },
           [](State& s) -> float& { return s.rangeDefaults.zmindef; },
           [](float v, const auto& seen) { return v < 5.0f || v > seen[14]; }};
  n[16] = {[](State& s) { return &s.ranges.zstep; },
           [](State& s) -> float& { return s.rangeDefaults.zstepdef; },
           [](float v, const auto&) { return v <= 0.0f; }};
  return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  scratch();
  std::atexit(removeScratch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const auto kNumbers = numberLines();
  const std::string file(reinterpret_cast<const char*>(data), size);
  {
    std::ofstream out(scratch() / veltramond::kDefaultsFileName, std::ios::binary);
    out << file;
  }

  // The independent reading: which line stops it, and how.
  const auto lines = fuzzoracle::splitLines(file);
  std::array<float, 18> seen{};
  int stop = 0;  // 0 = accepted
  bool missing = false;
  for (int k = 1; k <= 17 && stop == 0; ++k) {
    if (static_cast<std::size_t>(k) > lines.size()) {
      stop = k;
      missing = true;
    } else if (k >= 2 && k <= 16) {
      const auto v = fuzzoracle::numericValue(lines[k - 1]);
      if (!v || kNumbers[k].bad(*v, seen)) stop = k;
      if (v) seen[k] = *v;
    } else if (k == 17 && fuzzoracle::textValue(lines[16]) == std::string(20, ' ')) {
      stop = 17;
    }
  }

  State st;
  std::istringstream in("\n");
  std::ostringstream out;
  veltramond::Console con(in, out);
  veltramond::RunEnv env{scratch(), {}};
  const bool accepted = veltramond::readDefaultsFile(st, con, env);

  if (accepted != (stop == 0))
    fail(accepted ? "accepted a faulty file" : "refused a good file", stop);
  if (accepted) {
    if (!out.str().empty()) fail("console output on success", 0);
    if (st.line.storageFileName != fuzzoracle::textValue(lines[16])) fail("file name", 17);
    if (in.peek() != '\n') fail("console read on success", 0);
  } else {
    const std::string label = kShown[static_cast<std::size_t>(stop - 1)];
    const std::string want = missing
                                 ? "      End of file in VELTRAMOND default value data file \r\n"
                                   "      (Veltramond.DEF). Entry missing for variable " +
                                       label + "\r\n"
                                 : "      Error exists in VELTRAMOND default value data file\r\n"
                                   "      (Veltramond.DEF). Fix entry for variable " +
                                       label + "\r\n";
    if (out.str() != want) fail("message", stop);
    in.peek();
    if (!in.eof()) fail("the pause did not read its line", stop);
  }

  // Fields hold what was read, up to and including the line that stopped the
  // reading; fallbacks hold the values of the lines that passed (the largest
  // width is copied before its test).
  const int last = stop == 0 ? 16 : std::min(stop, 16);
  for (int k = 2; k <= last; ++k) {
    if (missing && k == stop) break;
    const auto v = fuzzoracle::numericValue(lines[static_cast<std::size_t>(k - 1)]);
    if (!v) break;
    const float* field = kNumbers[k].field(st);
    if (field != nullptr && *field != *v) fail("field value", k);
    const bool passed = k != stop;
    if ((passed || k == 11) && kNumbers[k].fallback(st) != *v) fail("fallback value", k);
    if (!passed && k != 11 && kNumbers[k].fallback(st) != 0.0f) fail("fallback of a bad line", k);
  }
  return 0;
}
