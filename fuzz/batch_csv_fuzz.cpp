// Fuzz target: veltramond-batch on any input text, run in-process.
//
// The input is the CSV given to the command; its length modulo 3 picks the
// length unit (inch, mil, mm), so that every unit meets every input.
//
// Properties checked on every run:
//   - no crash, no sanitizer report, no uncaught exception;
//   - the exit status is 0, 1 or 2; 2 exactly when nothing was written
//     (an input read from memory cannot fail midway), and always when the
//     first record, the header, breaks the CSV grammar;
//   - otherwise the output holds the header and exactly one row for every
//     data record, counted by a reading of the input written apart from
//     batch/csv_text.cpp (below): every non-empty line after the header is
//     one record, and a record whose cells are all blank is skipped;
//   - every output row has the header's 29 cells, or 52 when the input's
//     header has a pair column (s, zdiff, zeven, zodd); a number cell reads
//     back whole as a float, or is nan, inf or -inf; the status is "ok" (then
//     no cell holds a value that is not finite) or "row N: ..." with N the
//     record's line (then no result cell holds a value unless the status
//     names a result that is not finite); an "ok" row has either the single
//     strip's results or the pair's, never both; the exit status is 0
//     exactly when every row is "ok";
//   - every output line ends in CR LF, every message line in LF, and no
//     message or status holds any other control character: outside text
//     is escaped.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_run.h"
#include "batch/csv_text.h"

namespace {

constexpr std::size_t kColumns = 29;      // with the status
constexpr std::size_t kPairColumns = 23;  // added when the input has pairs
constexpr std::size_t kFirstResult = 10;  // w_over_h1
constexpr std::size_t kPairInputs = 4;    // s, zdiff, zeven, zodd after the single strip's
constexpr std::size_t kFirstPairResult = kColumns - 1 + kPairInputs;

// Whether a result column: not an input echoed, nor the width.
bool isResult(std::size_t i) {
  return (i >= kFirstResult && i < kColumns - 1) || i >= kFirstPairResult;
}

[[noreturn]] void fail(const char* what, std::string_view detail = {}) {
  std::fprintf(stderr, "PROPERTY VIOLATED: %s\n", what);
  for (unsigned char c : detail.substr(0, 400)) {
    if (c >= 0x20 && c < 0x7f) {
      std::fputc(c, stderr);
    } else {
      std::fprintf(stderr, "\\x%02x", c);
    }
  }
  std::fputc('\n', stderr);
  std::abort();
}

// --- The plain reading of the input ------------------------------------------

// One line of the input as the plain reading sees it.
struct PlainRecord {
  std::size_t line = 0;
  bool broken = false;
  bool blank = false;  // every cell blank (only for a record that is not broken)
};

// A raw cell, between the commas outside quotes: plain text without quotes,
// or a quote, text whose quotes stand in pairs, a quote. Its text with the
// quotes undone, or false when it is neither.
bool cellText(std::string_view raw, std::string& text) {
  text.clear();
  if (raw.find('\0') != std::string_view::npos) return false;
  if (raw.find('"') == std::string_view::npos) {
    text = raw;
    return true;
  }
  if (raw.size() < 2 || raw.front() != '"' || raw.back() != '"') return false;
  const std::string_view inner = raw.substr(1, raw.size() - 2);
  for (std::size_t i = 0; i < inner.size(); ++i) {
    if (inner[i] == '"') {
      if (i + 1 == inner.size() || inner[i + 1] != '"') return false;
      ++i;
    }
    text += inner[i];
  }
  return true;
}

bool isBlank(const std::string& text) {
  return text.find_first_not_of(" \t") == std::string::npos;
}

PlainRecord plainRecord(std::string_view line, std::size_t number) {
  PlainRecord record{number, line.size() > veltramond::batch::longestRecord, true};
  std::vector<std::string_view> raw;
  bool inQuotes = false;
  std::size_t start = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') inQuotes = !inQuotes;
    if (line[i] == ',' && !inQuotes) {
      raw.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  raw.push_back(line.substr(start));
  std::string text;
  for (std::string_view cell : raw) {
    if (!cellText(cell, text)) record.broken = true;
    if (!isBlank(text)) record.blank = false;
  }
  return record;
}

// The records of the input: its non-empty lines, ended by LF, CR LF or CR,
// after a leading byte-order mark.
std::vector<PlainRecord> plainRecords(std::string_view input) {
  if (input.substr(0, 3) == "\xEF\xBB\xBF") input.remove_prefix(3);
  std::vector<PlainRecord> records;
  std::size_t number = 1;
  while (!input.empty()) {
    const std::size_t end = input.find_first_of("\r\n");
    const std::string_view line = input.substr(0, end);
    if (!line.empty()) records.push_back(plainRecord(line, number));
    if (end == std::string_view::npos) break;
    const std::size_t lineEnd = input.substr(end, 2) == "\r\n" ? 2 : 1;
    input.remove_prefix(end + lineEnd);
    ++number;
  }
  return records;
}

// --- The output ----------------------------------------------------------------

bool hasControl(std::string_view text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c == 0x7f) return true;
  }
  return false;
}

// The cells of an output line; the last may be quoted.
std::vector<std::string> outputCells(std::string_view line) {
  std::vector<std::string> cells;
  while (true) {
    if (!line.empty() && line.front() == '"') {
      if (line.size() < 2 || line.back() != '"') fail("quoted status not closed", line);
      std::string text;
      const std::string_view inner = line.substr(1, line.size() - 2);
      for (std::size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '"' && (i + 1 == inner.size() || inner[++i] != '"')) {
          fail("lone quote in a quoted cell", line);
        }
        text += inner[i];
      }
      cells.push_back(text);
      return cells;
    }
    const std::size_t comma = line.find(',');
    cells.emplace_back(line.substr(0, comma));
    if (comma == std::string_view::npos) return cells;
    line.remove_prefix(comma + 1);
  }
}

// Whether a number cell is a float written whole: true for a finite value.
bool numberCell(const std::string& cell, bool& finite) {
  finite = true;
  if (cell == "nan" || cell == "inf" || cell == "-inf") {
    finite = false;
    return true;
  }
  if (cell.find_first_not_of("0123456789+-.e") != std::string::npos) return false;
  char* end = nullptr;
  std::strtof(cell.c_str(), &end);
  return end == cell.c_str() + cell.size();
}

void checkMessages(const std::string& err) {
  if (!err.empty() && err.back() != '\n') fail("message not ended by LF", err);
  for (std::size_t from = 0; from < err.size();) {
    const std::size_t end = err.find('\n', from);
    if (hasControl(std::string_view(err).substr(from, end - from))) {
      fail("control character in a message", err);
    }
    from = end + 1;
  }
}

void checkRows(const std::string& out, const std::vector<PlainRecord>& records, int status) {
  std::vector<PlainRecord> data;
  for (std::size_t i = 1; i < records.size(); ++i) {
    if (records[i].broken || !records[i].blank) data.push_back(records[i]);
  }
  std::vector<std::string_view> lines;
  for (std::size_t from = 0; from < out.size();) {
    const std::size_t end = out.find("\r\n", from);
    if (end == std::string::npos) fail("output line not ended by CR LF", out.substr(from));
    lines.push_back(std::string_view(out).substr(from, end - from));
    from = end + 2;
  }
  if (lines.size() != data.size() + 1) {
    std::fprintf(stderr, "%zu rows for %zu records\n", lines.size() - 1, data.size());
    fail("not one row per data record", out);
  }
  bool allOk = true;
  bool pairs = false;
  for (std::size_t r = 0; r < lines.size(); ++r) {
    if (lines[r].find_first_of("\r\n") != std::string_view::npos) fail("bare line end", lines[r]);
    const auto cells = outputCells(lines[r]);
    const std::size_t width = cells.size();
    if (r == 0) {
      if (width != kColumns && width != kColumns + kPairColumns) fail("header width", lines[r]);
      pairs = width != kColumns;
      continue;
    }
    if (width != (pairs ? kColumns + kPairColumns : kColumns))
      fail("row of another width", lines[r]);
    const std::string& state = cells.back();
    if (hasControl(state)) fail("control character in a status", state);
    const bool ok = state == "ok";
    allOk = allOk && ok;
    const std::string where = "row " + std::to_string(data[r - 1].line) + ": ";
    if (!ok && state.rfind(where, 0) != 0) fail("status names another row", lines[r]);
    const bool nonFinite = state.find("is not a finite number") != std::string::npos;
    bool singleResults = false;
    bool pairResults = false;
    for (std::size_t i = 0; i + 1 < width; ++i) {
      if (cells[i].empty()) continue;
      bool finite = true;
      if (!numberCell(cells[i], finite)) fail("cell not a number", lines[r]);
      if (ok && !finite) fail("a row with a value that is not finite is ok", lines[r]);
      if (!ok && !nonFinite && isResult(i)) fail("a failed row has results", lines[r]);
      if (isResult(i)) (i < kColumns ? singleResults : pairResults) = true;
    }
    if (singleResults && pairResults) fail("a row with both kinds of results", lines[r]);
    if (ok && cells[kFirstResult - 1].empty()) fail("an ok row without a width", lines[r]);
  }
  if ((status == 0) != allOk) fail("exit status and statuses disagree", out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  static const char* const units[] = {"inch", "mil", "mm"};
  const std::vector<std::string> args = {"--units", units[size % 3]};

  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = veltramond::batch::runBatch(args, in, out, err);
  if (status < 0 || status > 2) fail("exit status not 0, 1 or 2");
  checkMessages(err.str());

  const auto records = plainRecords(input);
  if (status == 2) {
    if (!out.str().empty()) fail("status 2 after output", out.str());
    if (err.str().empty()) fail("status 2 without a message");
    return 0;
  }
  if (records.empty() || records.front().broken) fail("a run without a usable header", input);
  if (!err.str().empty()) fail("a message in a run that went on", err.str());
  checkRows(out.str(), records, status);
  return 0;
}
