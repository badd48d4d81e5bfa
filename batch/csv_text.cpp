#include "batch/csv_text.h"

#include <sstream>

namespace veltramond::batch {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

constexpr const char* strayQuote = "a double quote inside a cell that does not begin with one";
constexpr const char* textAfterQuote = "text after the closing quote of a cell";
constexpr const char* unclosedQuote = "a quoted cell is not closed on its line";
constexpr const char* nulByte = "a NUL byte: this is not text";
constexpr const char* tooLong = "a record longer than 16384 bytes";

bool endsCell(char c) {
  return c == ',' || c == '\n' || c == '\r';
}

}  // namespace

bool CsvReader::next(CsvRecord& record) {
  if (!started_) {
    started_ = true;
    input_.skipPrefix(byteOrderMark);
  }
  if (skipPending_) {
    skipPending_ = false;
    skipLine();
  }
  while (!input_.atEnd()) {
    if (lineEnd()) continue;  // an empty line
    record.line = line_;
    record.cells.clear();
    record.broken.clear();
    recordBytes_ = 0;
    if (const char* fault = readRecord(record)) {
      record.broken = fault;
      skipPending_ = true;
    }
    return true;
  }
  return false;
}

void CsvReader::take() {
  input_.take();
  ++recordBytes_;
}

// Consumes a line end (LF, CR LF or CR) if one is next.
bool CsvReader::lineEnd() {
  if (input_.atEnd()) return false;
  const char c = input_.peek();
  if (c != '\n' && c != '\r') return false;
  take();
  if (c == '\r' && !input_.atEnd() && input_.peek() == '\n') take();
  ++line_;
  return true;
}

// The cells up to the record's end; the fault that broke it, or null.
const char* CsvReader::readRecord(CsvRecord& record) {
  for (;;) {
    std::string& cell = record.cells.emplace_back();
    const bool quoted = !input_.atEnd() && input_.peek() == '"';
    if (const char* fault = quoted ? quotedCell(cell) : plainCell(cell)) return fault;
    if (input_.atEnd() || lineEnd()) return nullptr;
    if (full()) return tooLong;
    take();  // the comma
  }
}

const char* CsvReader::plainCell(std::string& cell) {
  while (!input_.atEnd()) {
    const char c = input_.peek();
    if (endsCell(c)) break;
    if (c == '"') return strayQuote;
    if (c == '\0') return nulByte;
    if (full()) return tooLong;
    cell += c;
    take();
  }
  return nullptr;
}

// A quoted cell ends on its line: the cells of a table of lines are
// numbers, and so a stray quote costs its own record, not every line up to
// the next quote.
const char* CsvReader::quotedCell(std::string& cell) {
  if (full()) return tooLong;
  take();  // the opening quote
  for (;;) {
    if (input_.atEnd()) return unclosedQuote;
    const char c = input_.peek();
    if (c == '\n' || c == '\r') return unclosedQuote;
    if (c == '\0') return nulByte;
    if (full()) return tooLong;
    take();
    if (c == '"') {
      if (input_.atEnd() || endsCell(input_.peek())) return nullptr;
      if (input_.peek() != '"') return textAfterQuote;
      if (full()) return tooLong;
      take();  // a doubled quote stands for one
    }
    cell += c;
  }
}

// After a fault: the rest of the physical line, its line end included.
void CsvReader::skipLine() {
  while (!input_.atEnd()) {
    if (lineEnd()) return;
    input_.take();
  }
}

std::vector<CsvRecord> readCsv(std::string_view text) {
  std::istringstream stream{std::string(text)};
  InputBytes input(stream, "the text");
  CsvReader reader(input);
  std::vector<CsvRecord> records;
  CsvRecord record;
  while (reader.next(record)) records.push_back(record);
  return records;
}

}  // namespace veltramond::batch
