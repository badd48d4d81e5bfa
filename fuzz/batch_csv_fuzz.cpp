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
//   - every output row has the header's cells: 28 numbers, the notes and
//     the status, 23 numbers more when the input's header has a pair column
//     (s, zdiff, zeven, zodd), and a label first when it has a label
//     column; a number cell reads back whole as a float, or is nan, inf or
//     -inf; the status is "ok" or "row N: ..." with N the record's line; a
//     failed row has no result unless its status names a result no line can
//     have; an "ok" row has the single strip's results or the pair's, never
//     both (the mode cutoffs are either's); the exit status is 0 exactly
//     when every row is "ok";
//   - the notes of every row are phrases of the table (batch/row_notes.h)
//     separated by "; ", each at most once, and none on a failed row;
//   - no "ok" row holds a result no line can have: a value that is not
//     finite, an effective dielectric constant below 1, a negative loss, an
//     impedance not above 0, or an odd-mode impedance above the even-mode
//     one (read by the header's names, apart from batch/result_faults.cpp);
//   - every byte of the output and the messages is UTF-8 without control
//     characters (C0, DEL, C1) or line and paragraph separators, but for
//     the line ends: CR LF for output lines, LF for message lines.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "batch/batch_run.h"
#include "batch/csv_text.h"
#include "batch/row_notes.h"

namespace {

constexpr std::size_t kColumns = 30;      // with the notes and the status
constexpr std::size_t kPairColumns = 23;  // added when the input has pairs
constexpr std::size_t kFirstResult = 10;  // w_over_h1, without a label
constexpr std::size_t kPairInputs = 4;    // s, zdiff, zeven, zodd after the single strip's
constexpr std::size_t kFirstPairResult = kColumns - 2 + kPairInputs;

// Whether column i (without a label) is a result: not an input echoed, nor
// the width, nor the notes and status.
bool isResult(std::size_t i, std::size_t width) {
  return (i >= kFirstResult && i < kColumns - 2) || (i >= kFirstPairResult && i + 2 < width);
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

// Whether `text` is UTF-8 without control characters (C0, DEL, C1) or line
// and paragraph separators: what the output and the messages may hold
// between their line ends.
bool cleanUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      if (lead < 0x20 || lead == 0x7f) return false;
      ++i;
      continue;
    }
    std::size_t length = 0;
    unsigned code = 0;
    if (lead >= 0xc2 && lead < 0xe0) {
      length = 2;
      code = lead & 0x1fu;
    } else if (lead >= 0xe0 && lead < 0xf0) {
      length = 3;
      code = lead & 0x0fu;
    } else if (lead >= 0xf0 && lead < 0xf5) {
      length = 4;
      code = lead & 0x07u;
    } else {
      return false;
    }
    if (i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xc0u) != 0x80u) return false;
      code = (code << 6) | (next & 0x3fu);
    }
    const unsigned smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < smallest[length] || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff))
      return false;
    if (code <= 0x9f || code == 0x2028 || code == 0x2029) return false;
    i += length;
  }
  return true;
}

// The cells of an output line: a cell in double quotes holds its text with
// the quotes doubled.
std::vector<std::string> outputCells(std::string_view line) {
  std::vector<std::string> cells;
  while (true) {
    std::string text;
    if (!line.empty() && line.front() == '"') {
      std::size_t i = 1;
      for (;; ++i) {
        if (i >= line.size()) fail("quoted cell not closed", line);
        if (line[i] == '"') {
          if (i + 1 < line.size() && line[i + 1] == '"') {
            text += '"';
            ++i;
            continue;
          }
          break;
        }
        text += line[i];
      }
      line.remove_prefix(i + 1);
      if (!line.empty() && line.front() != ',') fail("text after a quoted cell", line);
    } else {
      const std::size_t comma = line.find(',');
      text = line.substr(0, comma);
      if (text.find('"') != std::string::npos) fail("lone quote in a cell", line);
      line.remove_prefix(comma == std::string_view::npos ? line.size() : comma);
    }
    cells.push_back(text);
    if (line.empty()) return cells;
    line.remove_prefix(1);  // the comma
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
    if (!cleanUtf8(std::string_view(err).substr(from, end - from))) {
      fail("a message that is not clean UTF-8", err);
    }
    from = end + 1;
  }
}

// The notes are listed phrases, each at most once, separated by "; ".
void checkNotes(const std::string& notes, std::string_view line) {
  static const std::set<std::string> listed(veltramond::batch::notePhrases().begin(),
                                            veltramond::batch::notePhrases().end());
  const std::string separator = veltramond::batch::noteSeparator;
  std::set<std::string> seen;
  for (std::size_t from = 0; from < notes.size();) {
    std::size_t end = notes.find(separator, from);
    if (end == std::string::npos) end = notes.size();
    const std::string phrase = notes.substr(from, end - from);
    if (listed.count(phrase) == 0) fail("a note that is not a listed phrase", line);
    if (!seen.insert(phrase).second) fail("a note given twice", line);
    from = end == notes.size() ? end : end + separator.size();
    if (from == notes.size() && end != notes.size()) fail("notes ending in a separator", line);
  }
}

bool startsWith(const std::string& text, const char* prefix) {
  return text.rfind(prefix, 0) == 0;
}

// The results no line can have, by the header's names: an "ok" row holds
// none of them.
void checkPhysical(const std::vector<std::string>& header, const std::vector<std::string>& cells,
                   std::size_t first, std::string_view line) {
  const auto value = [&](const std::string& name) -> std::optional<float> {
    for (std::size_t i = 0; i < header.size(); ++i) {
      if (header[i] == name && !cells[i].empty()) return std::strtof(cells[i].c_str(), nullptr);
    }
    return std::nullopt;
  };
  for (std::size_t i = first; i + 2 < header.size(); ++i) {
    if (cells[i].empty() || !isResult(i - first, header.size() - first)) continue;
    const std::string& name = header[i];
    const float v = std::strtof(cells[i].c_str(), nullptr);
    const bool permittivity =
        name == "ef" || name == "eff" || startsWith(name, "ef_") || startsWith(name, "eff_");
    const bool impedance =
        startsWith(name, "zo") || startsWith(name, "z_") || startsWith(name, "zf_");
    if (permittivity && !(v >= 1.0f)) fail("an ok row with an effective Er below 1", line);
    if (startsWith(name, "loss_") && !(v >= 0.0f)) fail("an ok row with a negative loss", line);
    if (impedance && !(v > 0.0f)) fail("an ok row with an impedance not above 0", line);
  }
  for (const char* mode : {"zo_", "zof_"}) {
    const auto even = value(std::string(mode) + "even_ohm");
    const auto odd = value(std::string(mode) + "odd_ohm");
    if (even && odd && *odd > *even) fail("an ok row with Zodd above Zeven", line);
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
  std::vector<std::string> header;
  std::size_t first = 0;  // 1 with a label
  for (std::size_t r = 0; r < lines.size(); ++r) {
    if (!cleanUtf8(lines[r])) fail("an output line that is not clean UTF-8", lines[r]);
    const auto cells = outputCells(lines[r]);
    if (r == 0) {
      header = cells;
      // the field solver's columns (an input naming w_top or a mask) are
      // not checked here: tests/batch/batch_field_test.cpp
      if (std::find(header.begin(), header.end(), "solver") != header.end()) return;
      first = !header.empty() && header[0] == "label" ? 1 : 0;
      const std::size_t width = header.size() - first;
      if (width != kColumns && width != kColumns + kPairColumns) fail("header width", lines[r]);
      if (header[header.size() - 2] != "notes" || header.back() != "status")
        fail("header without notes and status", lines[r]);
      continue;
    }
    if (cells.size() != header.size()) fail("row of another width", lines[r]);
    const std::size_t width = cells.size() - first;
    const std::string& state = cells.back();
    const std::string& notes = cells[cells.size() - 2];
    const bool ok = state == "ok";
    allOk = allOk && ok;
    const std::string where = "row " + std::to_string(data[r - 1].line) + ": ";
    if (!ok && state.rfind(where, 0) != 0) fail("status names another row", lines[r]);
    const bool fault = state.find(": the line lies outside the models' range") != std::string::npos;
    checkNotes(notes, lines[r]);
    if (!ok && !fault && !notes.empty()) fail("notes on a row not computed", lines[r]);
    bool singleResults = false;
    bool pairResults = false;
    for (std::size_t i = 0; i + 2 < width; ++i) {
      const std::string& text = cells[first + i];
      if (text.empty()) continue;
      bool finite = true;
      if (!numberCell(text, finite)) fail("cell not a number", lines[r]);
      if (ok && !finite) fail("a row with a value that is not finite is ok", lines[r]);
      if (!ok && !fault && isResult(i, width)) fail("a failed row has results", lines[r]);
      const std::string& name = header[first + i];
      const bool cutoff = name == "te_cutoff_ghz" || name == "tm_cutoff_ghz";
      if (isResult(i, width) && !cutoff) (i < kColumns ? singleResults : pairResults) = true;
    }
    if (singleResults && pairResults) fail("a row with both kinds of results", lines[r]);
    if (ok && cells[first + kFirstResult - 1].empty()) fail("an ok row without a width", lines[r]);
    if (ok) checkPhysical(header, cells, first, lines[r]);
  }
  if ((status == 0) != allOk) fail("exit status and statuses disagree", out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);
  static const char* const units[] = {"inch", "mil", "mm"};
  // one row at a time: the same rows as on threads (tests/batch), and a
  // run the fuzzer can repeat
  const std::vector<std::string> args = {"--units", units[size % 3], "--jobs", "1"};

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
