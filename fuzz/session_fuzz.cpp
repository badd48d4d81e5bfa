// Fuzz target: whole sessions of the program, run in-process.
//
// The input is a defaults file and a console input, separated by a line
// holding only "@@@@" (an input without that line is all console input and
// runs with the example defaults file). Each run gets a scratch folder that
// holds only the defaults file; the files the session writes there are
// removed afterwards.
//
// Properties checked on every run:
//   - no crash, no sanitizer report, no uncaught exception;
//   - the run ends (every prompt takes one line and the end of the input
//     stops the run) with exit status 0 or 2, and status 2 exactly when an
//     error report was written, ending with one of the known final texts;
//   - every line end written, on the console and in storage files, is CR LF;
//   - the defaults file is never written;
//   - after a normal end, each storage file holds exactly the stored reports
//     as the console showed them (from the header's empty line to the
//     storage line, without the synthesis failure message, which is for the
//     console only), one after another since the name was last chosen.
//
// Reports are bounded by the console output: a range may legitimately hold
// two thousand million rows, so a run whose console output passes
// kOutputLimit bytes is cut there (counted, not a finding).
//
// The session names its storage files itself, so a run could write anywhere
// the process may write. When started as root the target therefore drops to
// the user and group "nobody" before its first run; give it corpus and
// artifact folders that user can write (fuzz/run.sh does).
//
// VELTRAMOND_FUZZ_SHOW=1 build-fuzz/session_fuzz FILE shows the console
// output, the error stream and the status of one input.
#include <grp.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>
#include <string_view>
#include <system_error>

#include "driver/program.h"
#include "input/defaults_file.h"
#include "text/run_env.h"

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kOutputLimit = 64 * 1024;
constexpr std::string_view kSeparator = "\n@@@@\n";
constexpr std::string_view kExampleDefaults =
    "Design defaults\n10\n18\n2\n1\n9.8\n0.05\n0.5\n0.001\n0.05\n0.2\n0.01\n0.01\n100\n20\n5\n"
    "results.txt\n";

[[noreturn]] void fail(const char* what) {
  std::fprintf(stderr, "PROPERTY VIOLATED: %s\n", what);
  std::abort();
}

struct OutputLimitReached {};

// Console output kept in memory, cut at kOutputLimit bytes by an exception
// that the stream passes on (badbit is an exception bit).
class CappedBuffer : public std::streambuf {
 public:
  const std::string& text() const { return text_; }

 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char ch = traits_type::to_char_type(c);
    append(std::string_view(&ch, 1));
    return c;
  }
  std::streamsize xsputn(const char* s, std::streamsize n) override {
    append(std::string_view(s, static_cast<std::size_t>(n)));
    return n;
  }

 private:
  void append(std::string_view bytes) {
    if (text_.size() + bytes.size() > kOutputLimit) throw OutputLimitReached{};
    text_.append(bytes);
  }
  std::string text_;
};

bool lineEndsAreCrLf(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) return false;
  }
  return true;
}

bool endsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// The working folder of the runs, inside a folder of its own that is then
// made read-only, so that a storage name beginning with ../ cannot land
// beside it.
// The reports the console shows as stored, by file name (trailing blanks
// cut), in the order the storage file must hold them: a name other than the
// one in use starts its file afresh. Nothing when a stored name may designate
// a file in more than one spelling (a folder part, a NUL), which this check
// does not try to resolve.
std::optional<std::map<std::string, std::string>> storedReports(const std::string& out) {
  const std::string rule = "      " + std::string(72, '-');
  const std::string header = "\r\n" + rule + "\r\n      Veltramond (v. 1.3)";
  const std::string closing = "\r\n" + rule + "\r\n";
  const std::string stored = "      Output Data stored in User filename: ";
  const std::string failure =
      "\r\n      The Impedance requires an unrealizable Strip Width.\r\n"
      "      Strip Width SYNTHESIS calculations terminated by Veltramond.\r\n";
  std::map<std::string, std::string> files;
  std::string current;
  std::size_t pos = 0;
  for (;;) {
    const std::size_t start = out.find(header, pos);
    if (start == std::string::npos) break;
    const std::size_t close = out.find(closing, start + header.size());
    if (close == std::string::npos) break;
    pos = close + closing.size();
    if (out.compare(pos, stored.size(), stored) != 0) continue;
    const std::size_t end = out.find("\r\n", pos);
    if (end == std::string::npos) break;
    std::string name = out.substr(pos + stored.size(), end - pos - stored.size());
    name.erase(name.find_last_not_of(' ') + 1);
    if (name.find('/') != std::string::npos || name.find('\0') != std::string::npos) {
      return std::nullopt;
    }
    std::string report = out.substr(start, end + 2 - start);
    for (auto at = report.find(failure); at != std::string::npos; at = report.find(failure, at)) {
      report.erase(at, failure.size());
    }
    if (name != current) files[name].clear();
    files[name] += report;
    current = name;
    pos = end;
  }
  return files;
}

const fs::path& scratch() {
  static const fs::path dir = [] {
    std::string pattern = (fs::temp_directory_path() / "veltramond-fuzz-session.XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    const fs::path outer(pattern);
    fs::create_directory(outer / "run");
    fs::permissions(outer, fs::perms::owner_read | fs::perms::owner_exec);
    return outer / "run";
  }();
  return dir;
}

// Removes the scratch folder when the process ends normally.
void removeScratch() {
  std::error_code ec;
  const fs::path outer = scratch().parent_path();
  fs::permissions(outer, fs::perms::owner_all, ec);
  fs::remove_all(outer, ec);
}

void dropRoot() {
  if (::geteuid() != 0) return;
  constexpr gid_t kNogroup = 65534;
  constexpr uid_t kNobody = 65534;
  if (::setgroups(0, nullptr) != 0 || ::setgid(kNogroup) != 0 || ::setuid(kNobody) != 0) {
    fail("cannot drop root privileges");
  }
}

void emptyScratch() {
  for (const auto& entry : fs::directory_iterator(scratch())) fs::remove_all(entry.path());
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  dropRoot();
  scratch();
  std::atexit(removeScratch);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const auto cut = bytes.find(kSeparator);
  const std::string defaults(cut == std::string_view::npos ? kExampleDefaults
                                                           : bytes.substr(0, cut));
  const std::string console(cut == std::string_view::npos ? bytes
                                                          : bytes.substr(cut + kSeparator.size()));

  emptyScratch();
  const fs::path defaultsPath = scratch() / veltramond::kDefaultsFileName;
  {
    std::ofstream file(defaultsPath, std::ios::binary);
    file << defaults;
  }

  std::istringstream in(console);
  CappedBuffer outBuffer;
  std::ostream out(&outBuffer);
  out.exceptions(std::ios::badbit);
  std::ostringstream err;
  const veltramond::RunEnv env{scratch(), {4, 7, 2024, 9, 5, 3}};

  int status = -1;
  try {
    status = veltramond::runProgram(in, out, err, env);
  } catch (const OutputLimitReached&) {
    status = -1;
  }

  if (std::getenv("VELTRAMOND_FUZZ_SHOW") != nullptr) {  // for replaying one input by hand
    std::fprintf(stderr, "%s\n--- error stream:\n%s--- status %d\n", outBuffer.text().c_str(),
                 err.str().c_str(), status);
  }
  if (status != -1) {
    if (status != 0 && status != 2) fail("exit status other than 0 and 2");
    const std::string report = err.str();
    if ((status == 2) != !report.empty()) fail("error report and exit status disagree");
    if (status == 2 && !endsWith(report, "Bad value during floating point read\n") &&
        !endsWith(report, "End of file\n") && report.find("Storage file") == std::string::npos) {
      fail("error report of an unknown kind");
    }
  }
  if (!lineEndsAreCrLf(outBuffer.text())) fail("console line end without CR");
  if (status == 0) {
    if (const auto files = storedReports(outBuffer.text())) {
      for (const auto& [name, reports] : *files) {
        if (std::getenv("VELTRAMOND_FUZZ_SHOW") != nullptr) {
          std::fprintf(stderr, "--- storage file '%s' checked: %zu bytes\n", name.c_str(),
                       reports.size());
        }
        if (readFile(scratch() / name) != reports) fail("storage file differs from the console");
      }
    }
  }
  if (readFile(defaultsPath) != defaults) fail("defaults file changed");
  for (const auto& entry : fs::directory_iterator(scratch())) {
    if (entry.path() == defaultsPath || !entry.is_regular_file()) continue;
    if (!lineEndsAreCrLf(readFile(entry.path()))) fail("storage file line end without CR");
  }
  emptyScratch();
  return 0;
}
