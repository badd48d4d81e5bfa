// Comma-separated text as spreadsheets write it: records ended by LF, CR LF
// or CR, cells separated by commas, a cell in double quotes may hold commas
// and doubled quotes. Empty lines are no records. Unlike RFC 4180 a quoted
// cell may not hold a line end: every record is one line.
//
// A record that breaks this grammar (a stray quote, a quoted cell not
// closed on its line, a NUL byte, a record longer than longestRecord bytes)
// is returned as broken, and reading goes on at the next line: one bad line
// costs one record, and every record is one line of the input. The rest of
// a broken line is skipped only when the next record is asked for, byte by
// byte: a header that breaks ends the run at once (an endless line of NUL
// bytes included), and no skipped line is held in memory.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "batch/input_bytes.h"

namespace veltramond::batch {

// The most bytes of a record, its line end left out: far more than any line
// of a table of lines needs; it bounds the memory a record can take.
inline constexpr std::size_t longestRecord = 16384;

struct CsvRecord {
  std::int64_t line = 0;  // the input line of the record, from 1
  std::vector<std::string> cells;
  std::string broken;  // why the record is not CSV, or empty; its cells are then incomplete
};

// The records of an input one by one (a leading UTF-8 byte-order mark is
// skipped).
class CsvReader {
 public:
  explicit CsvReader(InputBytes& input) : input_(input) {}

  // The next record into `record`; false at the end of the input. Throws
  // InputError when the input cannot be read.
  bool next(CsvRecord& record);

 private:
  void take();
  // The record holds longestRecord bytes: one more breaks it.
  bool full() const { return recordBytes_ >= longestRecord; }
  bool lineEnd();
  const char* readRecord(CsvRecord& record);
  const char* plainCell(std::string& cell);
  const char* quotedCell(std::string& cell);
  void skipLine();

  InputBytes& input_;
  bool started_ = false;
  std::int64_t line_ = 1;
  std::size_t recordBytes_ = 0;
  bool skipPending_ = false;  // the rest of a broken record's line is still to skip
};

// All records of `text`, as CsvReader reads them.
std::vector<CsvRecord> readCsv(std::string_view text);

}  // namespace veltramond::batch
