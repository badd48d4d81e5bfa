// Comma-separated text as spreadsheets write it: records ended by LF, CR LF
// or CR, cells separated by commas, a cell in double quotes may hold commas,
// line ends and doubled quotes. Empty lines are no records.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace veltramond::batch {

struct CsvRecord {
  int line = 0;  // the input line the record starts on, from 1
  std::vector<std::string> cells;
};

// Text that cannot be read as comma-separated values.
class CsvError : public std::runtime_error {
 public:
  CsvError(int line, const std::string& what) : std::runtime_error(what), line_(line) {}
  int line() const { return line_; }

 private:
  int line_;
};

// The records of `text` one by one (a leading UTF-8 byte-order mark is
// skipped). Throws CsvError for a stray or unclosed quote or a NUL byte.
class CsvReader {
 public:
  explicit CsvReader(std::string_view text);

  // The next record into `record`; false at the end of the text.
  bool next(CsvRecord& record);

 private:
  bool atEnd() const { return pos_ >= text_.size(); }
  char peek() const { return text_[pos_]; }
  bool lineEnd();
  std::string nextCell();
  std::string quotedCell();

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  bool quoted_ = false;  // the record's latest cell was quoted
};

// All records of `text`, as CsvReader reads them.
std::vector<CsvRecord> readCsv(std::string_view text);

}  // namespace veltramond::batch
