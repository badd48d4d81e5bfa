#include "batch/csv_text.h"

namespace veltramond::batch {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

CsvReader::CsvReader(std::string_view text) : text_(text) {
  if (text_.substr(0, byteOrderMark.size()) == byteOrderMark) pos_ = byteOrderMark.size();
}

bool CsvReader::next(CsvRecord& record) {
  while (!atEnd()) {
    record.line = line_;
    record.cells.clear();
    for (;;) {
      quoted_ = false;
      record.cells.push_back(nextCell());
      if (atEnd() || lineEnd()) break;
      ++pos_;  // the comma
    }
    const bool emptyLine = record.cells.size() == 1 && record.cells[0].empty() && !quoted_;
    if (!emptyLine) return true;
  }
  return false;
}

// Consumes a line end (LF, CR LF or CR) if one is next.
bool CsvReader::lineEnd() {
  if (atEnd()) return false;
  if (peek() == '\n') {
    ++pos_;
  } else if (peek() == '\r') {
    ++pos_;
    if (!atEnd() && peek() == '\n') ++pos_;
  } else {
    return false;
  }
  ++line_;
  return true;
}

std::string CsvReader::nextCell() {
  if (!atEnd() && peek() == '"') return quotedCell();
  std::string cell;
  while (!atEnd()) {
    const char c = peek();
    if (c == ',' || c == '\n' || c == '\r') break;
    if (c == '"')
      throw CsvError(line_, "a double quote inside a cell that does not begin with one");
    if (c == '\0') throw CsvError(line_, "a NUL byte: this is not text");
    cell += c;
    ++pos_;
  }
  return cell;
}

std::string CsvReader::quotedCell() {
  const int start = line_;
  quoted_ = true;
  ++pos_;
  std::string cell;
  for (;;) {
    if (atEnd()) throw CsvError(start, "a quoted cell is not closed");
    const char c = peek();
    if (c == '\0') throw CsvError(line_, "a NUL byte: this is not text");
    if (c == '"') {
      ++pos_;
      if (!atEnd() && peek() == '"') {
        cell += '"';
        ++pos_;
        continue;
      }
      if (atEnd() || peek() == ',' || peek() == '\n' || peek() == '\r') return cell;
      throw CsvError(line_, "text after the closing quote of a cell");
    }
    // a line end inside the cell starts a new input line (CR LF once)
    if (c == '\n' || (c == '\r' && !(pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n'))) {
      ++line_;
    }
    cell += c;
    ++pos_;
  }
}

std::vector<CsvRecord> readCsv(std::string_view text) {
  std::vector<CsvRecord> records;
  CsvReader reader(text);
  CsvRecord record;
  while (reader.next(record)) records.push_back(record);
  return records;
}

}  // namespace veltramond::batch
