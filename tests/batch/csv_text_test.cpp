#include "batch/csv_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace veltramond::batch {
namespace {

using Cells = std::vector<std::string>;

struct ReadCase {
  const char* name;
  std::string text;
  std::vector<int> lines;           // the line of each record
  std::vector<Cells> cells;         // the cells of each record
  std::vector<std::string> broken;  // each record's fault, or "" (all "" when empty)
};

class CsvReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReads, RecordsAndTheirLines) {
  const ReadCase& c = GetParam();
  const auto records = readCsv(c.text);
  ASSERT_EQ(records.size(), c.lines.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].line, c.lines[i]) << "record " << i;
    const std::string broken = c.broken.empty() ? "" : c.broken[i];
    EXPECT_EQ(records[i].broken, broken) << "record " << i;
    if (broken.empty()) {
      EXPECT_EQ(records[i].cells, c.cells[i]) << "record " << i;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvReads,
    ::testing::Values(
        ReadCase{"LfEnds", "a,b\n1,2\n", {1, 2}, {{"a", "b"}, {"1", "2"}}, {}},
        ReadCase{"CrLfEndsAndNoFinalEnd", "a,b\r\n1,2", {1, 2}, {{"a", "b"}, {"1", "2"}}, {}},
        ReadCase{"CrEnds", "a\r1\r", {1, 2}, {{"a"}, {"1"}}, {}},
        ReadCase{"EmptyLinesAreNoRecords", "a\n\n\r\n1\n\n", {1, 4}, {{"a"}, {"1"}}, {}},
        ReadCase{"EmptyCellsKept", ",a,,\n", {1}, {{"", "a", "", ""}}, {}},
        ReadCase{"ByteOrderMarkSkipped",
                 "\xEF\xBB\xBF"
                 "\"er\",h1\n",
                 {1},
                 {{"er", "h1"}},
                 {}},
        ReadCase{"QuotedCommaAndQuote",
                 "\"a,b\",\"say \"\"hi\"\"\",\"\"\nnext\n",
                 {1, 2},
                 {{"a,b", "say \"hi\"", ""}, {"next"}},
                 {}},
        ReadCase{"QuotedEmptyCellIsARecord", "\"\"\n", {1}, {{""}}, {}},
        ReadCase{"BlanksAroundCellsKept", " 1 , 2\t\n", {1}, {{" 1 ", " 2\t"}}, {}}),
    [](const auto& test) { return std::string(test.param.name); });

// A record that breaks the grammar costs that line alone: the records
// before and after it are read as they are.
INSTANTIATE_TEST_SUITE_P(
    Faults, CsvReads,
    ::testing::Values(
        ReadCase{"QuoteNotClosedOnItsLine",
                 "a\n\"open,\n1\r\n",
                 {1, 2, 3},
                 {{"a"}, {}, {"1"}},
                 {"", "a quoted cell is not closed on its line", ""}},
        ReadCase{"QuoteNotClosedAtTheEnd",
                 "a\n1,\"open",
                 {1, 2},
                 {{"a"}, {}},
                 {"", "a quoted cell is not closed on its line"}},
        ReadCase{"QuoteInsideACell",
                 "a\nab\"c,\"d\"\n2\n",
                 {1, 2, 3},
                 {{"a"}, {}, {"2"}},
                 {"", "a double quote inside a cell that does not begin with one", ""}},
        ReadCase{"TextAfterClosingQuote",
                 "a\n\"ab\"c\r3\n",
                 {1, 2, 3},
                 {{"a"}, {}, {"3"}},
                 {"", "text after the closing quote of a cell", ""}},
        ReadCase{"NulByte",
                 std::string("a\n1\0,2\n\"\0\"\n4", 12),
                 {1, 2, 3, 4},
                 {{"a"}, {}, {}, {"4"}},
                 {"", "a NUL byte: this is not text", "a NUL byte: this is not text", ""}},
        ReadCase{"RecordTooLong",
                 "a\n" + std::string(longestRecord, ',') + "1\nb\n",
                 {1, 2, 3},
                 {{"a"}, {}, {"b"}},
                 {"", "a record longer than 16384 bytes", ""}},
        ReadCase{"QuotedRecordTooLong",
                 "a\n\"" + std::string(longestRecord - 2, 'x') + "\"\"\"\nb\n",
                 {1, 2, 3},
                 {{"a"}, {}, {"b"}},
                 {"", "a record longer than 16384 bytes", ""}},
        ReadCase{"RecordOfTheLongestLength",
                 "a\n" + std::string(longestRecord - 1, 'x') + ",\n\"" +
                     std::string(longestRecord - 2, 'y') + "\"\r\n",
                 {1, 2, 3},
                 {{"a"},
                  {std::string(longestRecord - 1, 'x'), ""},
                  {std::string(longestRecord - 2, 'y')}},
                 {}}),
    [](const auto& test) { return std::string(test.param.name); });

// The input is read in pieces of 64 KiB: records and cells that span the
// joints of the pieces are read whole.
TEST(CsvReader, ReadsRecordsAcrossTheJointsOfThePieces) {
  std::string text;
  for (int i = 0; i < 30000; ++i) {
    text += "\"" + std::to_string(i) + "\",x" + std::to_string(i % 7) + (i % 2 ? "\r\n" : "\n");
  }
  ASSERT_GT(text.size(), 4u * 65536u);
  const auto records = readCsv(text);
  ASSERT_EQ(records.size(), 30000u);
  for (int i = 0; i < 30000; ++i) {
    const auto& r = records[static_cast<std::size_t>(i)];
    ASSERT_EQ(r.line, i + 1);
    ASSERT_EQ(r.cells, (Cells{std::to_string(i), "x" + std::to_string(i % 7)})) << i;
  }
}

}  // namespace
}  // namespace veltramond::batch
