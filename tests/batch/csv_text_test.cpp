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
  std::vector<int> lines;    // the line each record starts on
  std::vector<Cells> cells;  // the cells of each record
};

class CsvReads : public ::testing::TestWithParam<ReadCase> {};

TEST_P(CsvReads, RecordsAndTheirLines) {
  const ReadCase& c = GetParam();
  const auto records = readCsv(c.text);
  ASSERT_EQ(records.size(), c.cells.size());
  for (std::size_t i = 0; i < records.size(); ++i) {
    EXPECT_EQ(records[i].line, c.lines[i]) << "record " << i;
    EXPECT_EQ(records[i].cells, c.cells[i]) << "record " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Texts, CsvReads,
    ::testing::Values(ReadCase{"LfEnds", "a,b\n1,2\n", {1, 2}, {{"a", "b"}, {"1", "2"}}},
                      ReadCase{
                          "CrLfEndsAndNoFinalEnd", "a,b\r\n1,2", {1, 2}, {{"a", "b"}, {"1", "2"}}},
                      ReadCase{"CrEnds", "a\r1\r", {1, 2}, {{"a"}, {"1"}}},
                      ReadCase{"EmptyLinesAreNoRecords", "a\n\n\r\n1\n\n", {1, 4}, {{"a"}, {"1"}}},
                      ReadCase{"EmptyCellsKept", ",a,,\n", {1}, {{"", "a", "", ""}}},
                      ReadCase{"ByteOrderMarkSkipped",
                               "\xEF\xBB\xBF"
                               "er,h1\n",
                               {1},
                               {{"er", "h1"}}},
                      ReadCase{"QuotedCommaQuoteAndLineEnd",
                               "\"a,b\",\"say \"\"hi\"\"\",\"x\ny\"\nnext\n",
                               {1, 3},
                               {{"a,b", "say \"hi\"", "x\ny"}, {"next"}}},
                      ReadCase{"QuotedEmptyCellIsARecord", "\"\"\n", {1}, {{""}}},
                      ReadCase{"BlanksAroundCellsKept", " 1 , 2\t\n", {1}, {{" 1 ", " 2\t"}}}),
    [](const auto& test) { return std::string(test.param.name); });

struct ErrorCase {
  const char* name;
  std::string text;
  int line;
};

class CsvRefuses : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(CsvRefuses, NamingTheLine) {
  const ErrorCase& c = GetParam();
  try {
    readCsv(c.text);
    FAIL() << "read without error";
  } catch (const CsvError& e) {
    EXPECT_EQ(e.line(), c.line);
  }
}

INSTANTIATE_TEST_SUITE_P(Texts, CsvRefuses,
                         ::testing::Values(ErrorCase{"UnclosedQuote", "a\n\"open,\n1\n", 2},
                                           ErrorCase{"QuoteInsideACell", "a\nab\"c\n", 2},
                                           ErrorCase{"TextAfterClosingQuote", "a\n\"ab\"c\n", 2},
                                           ErrorCase{"NulByte", std::string("a\n1\0", 4), 2}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace veltramond::batch
