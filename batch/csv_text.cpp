#include "batch/csv_text.h"

namespace veltramond::batch {

namespace {

constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

class CsvReader {
 public:
  explicit CsvReader(std::string_view text) : text_(text) {
    if (text_.substr(0, byteOrderMark.size()) == byteOrderMark) pos_ = byteOrderMark.size();
  }

  std::vector<CsvRecord> records() {
    std::vector<CsvRecord> all;
    while (pos_ < text_.size()) {
      CsvRecord record = nextRecord();
      const bool empty = record.cells.size() == 1 && record.cells[0].empty() && !quoted_;
      if (!empty) all.push_back(std::move(record));
    }
    return all;
  }

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return text_[pos_]; }

  // Consumes a line end (LF, CR LF or CR) if one is next.
  bool lineEnd() {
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

  CsvRecord nextRecord() {
    CsvRecord record;
    record.line = line_;
    quoted_ = false;
    for (;;) {
      record.cells.push_back(nextCell());
      if (atEnd() || lineEnd()) return record;
      ++pos_;  // the comma
    }
  }

  std::string nextCell() {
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

  std::string quotedCell() {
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
      if (c == '\n' || (c == '\r' && !(pos_ + 1 < text_.size() && text_[pos_ + 1] == '\n'))) {
        ++line_;
      }
      cell += c;
      ++pos_;
    }
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool quoted_ = false;  // the record's (only) cell was quoted
};

}  // namespace

std::vector<CsvRecord> readCsv(std::string_view text) {
  return CsvReader(text).records();
}

}  // namespace veltramond::batch
