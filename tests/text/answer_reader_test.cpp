#include "text/answer_reader.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <optional>
#include <sstream>
#include <streambuf>
#include <string>

namespace veltramond {
namespace {

struct NumericCase {
  const char* record;
  std::optional<float> value;  // nothing = unreadable
};

class NumericField : public ::testing::TestWithParam<NumericCase> {};

TEST_P(NumericField, ReadsByTheFieldRules) {
  const auto& c = GetParam();
  const auto got = parseNumericField(c.record);
  ASSERT_EQ(got.has_value(), c.value.has_value()) << '"' << c.record << '"';
  if (c.value) {
    EXPECT_EQ(*got, *c.value) << '"' << c.record << '"';
  }
}

INSTANTIATE_TEST_SUITE_P(
    Readable, NumericField,
    ::testing::Values(
        NumericCase{"2", 2.0f}, NumericCase{"25", 25.0f}, NumericCase{"2.5E1", 25.0f},
        NumericCase{"2.5e1", 25.0f}, NumericCase{"2.5D1", 25.0f}, NumericCase{"2.5d+1", 25.0f},
        NumericCase{"1-3", 0.001f}, NumericCase{"1+3", 1000.0f}, NumericCase{"1 2", 12.0f},
        NumericCase{"  1 . 5  ", 1.5f}, NumericCase{"", 0.0f}, NumericCase{"             ", 0.0f},
        // only the first 13 columns count: a number after them reads as blank
        NumericCase{"             7", 0.0f}, NumericCase{"0.05         H1 in inches", 0.05f},
        NumericCase{"0,5", 0.0f}, NumericCase{"12,abc", 12.0f}, NumericCase{",", 0.0f},
        NumericCase{"-0.5", -0.5f}, NumericCase{"+.5", 0.5f}, NumericCase{"5.", 5.0f},
        NumericCase{"0.1", 0.1f}, NumericCase{"9.8", 9.8f}, NumericCase{"-7", -7.0f},
        // the nearest single-precision value, not a value rounded twice
        NumericCase{"16777217", 16777216.0f}, NumericCase{"1.00000005", 1.0f},
        NumericCase{"1.00000006", 1.00000012f}, NumericCase{"1E-50", 0.0f},
        NumericCase{"3.4E38", 3.4e38f}));

INSTANTIATE_TEST_SUITE_P(
    Unreadable, NumericField,
    ::testing::Values(NumericCase{"abc", std::nullopt}, NumericCase{"1.2.3", std::nullopt},
                      NumericCase{"+-1", std::nullopt}, NumericCase{"1-", std::nullopt},
                      NumericCase{"E5", std::nullopt}, NumericCase{"1E", std::nullopt},
                      NumericCase{"-", std::nullopt}, NumericCase{".", std::nullopt},
                      NumericCase{"1x", std::nullopt}, NumericCase{"1\t2", std::nullopt},
                      NumericCase{"1E5.", std::nullopt}, NumericCase{"1E99", std::nullopt},
                      NumericCase{"1 - 2 - 3", std::nullopt}));

TEST(TextFieldReading, TakesTwentyColumnsBlankPadded) {
  EXPECT_EQ(parseTextField("out.txt"), "out.txt             ");
  EXPECT_EQ(parseTextField("  lead"), "  lead              ");
  EXPECT_EQ(parseTextField("abcdefghijklmnopqrstuvwxyz"), "abcdefghijklmnopqrst");
  EXPECT_EQ(parseTextField(""), std::string(20, ' '));
}

TEST(MenuChoice, RoundsHalvesAwayFromZero) {
  EXPECT_EQ(menuChoice(2.5f), 3);
  EXPECT_EQ(menuChoice(-0.5f), -1);
  EXPECT_EQ(menuChoice(1.4f), 1);
  EXPECT_EQ(menuChoice(1.5f), 2);
  EXPECT_EQ(menuChoice(0.0f), 0);
  // the +0.1 variant of the conductor menus
  EXPECT_EQ(menuChoice(0.4f + 0.1f), 1);
  EXPECT_EQ(menuChoice(2.4f + 0.1f), 3);
  // beyond the integer range
  EXPECT_EQ(menuChoice(1e10f), INT_MAX);
  EXPECT_EQ(menuChoice(-1e10f), INT_MIN);
}

TEST(ReadRecord, SplitsLinesAndDropsTheCarriageReturnOfTheLineEnd) {
  std::istringstream in("1.5\r\nabc\n\r\nlast");
  EXPECT_EQ(readRecord(in, 13), "1.5");
  EXPECT_EQ(readRecord(in, 13), "abc");
  EXPECT_EQ(readRecord(in, 13), "");
  EXPECT_EQ(readRecord(in, 13), "last");
  EXPECT_EQ(readRecord(in, 13), std::nullopt);
}

TEST(ReadRecord, KeepsACarriageReturnThatIsNotAtTheLineEnd) {
  std::istringstream in("1\r2\n");
  EXPECT_EQ(readRecord(in, 13), "1\r2");
}

TEST(ReadRecord, CutsLongLinesToTheField) {
  std::istringstream in("0123456789abcdefg\r\nnext\n");
  EXPECT_EQ(readRecord(in, 13), "0123456789abc");
  EXPECT_EQ(readRecord(in, 13), "next");
  std::istringstream exact("0123456789abc\r\n");
  EXPECT_EQ(readRecord(exact, 13), "0123456789abc");
}

// A stream of one very long line that is produced as it is read, so that a
// reader that kept the whole line would show in its result and its memory.
class LongLine : public std::streambuf {
 public:
  explicit LongLine(std::size_t length) : left_(length) {}

 protected:
  int_type underflow() override {
    if (left_ == 0 && done_) return traits_type::eof();
    if (left_ == 0) {
      chunk_ = std::string(1, '\n');
      done_ = true;
    } else {
      const std::size_t n = std::min<std::size_t>(left_, 4096);
      chunk_ = std::string(n, '7');
      left_ -= n;
    }
    setg(chunk_.data(), chunk_.data(), chunk_.data() + chunk_.size());
    return traits_type::to_int_type(chunk_[0]);
  }

 private:
  std::size_t left_;
  bool done_ = false;
  std::string chunk_;
};

TEST(ReadRecord, ReadsATenMegabyteLineInBoundedMemory) {
  LongLine source(10u * 1024u * 1024u);
  std::istream in(&source);
  const auto record = readRecord(in, 13);
  ASSERT_TRUE(record.has_value());
  EXPECT_EQ(*record, std::string(13, '7'));
  EXPECT_LE(record->capacity(), 64u);
  EXPECT_EQ(readRecord(in, 13), std::nullopt);
}

}  // namespace
}  // namespace veltramond
