#include "text/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace veltramond {
namespace {

struct Shown {
  const char* name;
  std::string text;
  std::string utf8;  // as printableUtf8 shows it
};

class PrintableUtf8 : public ::testing::TestWithParam<Shown> {};

TEST_P(PrintableUtf8, KeepsWellFormedTextAndReplacesTheRest) {
  EXPECT_EQ(printableUtf8(GetParam().text), GetParam().utf8);
}

// The sequences follow RFC 3629 and the Unicode standard's table of
// well-formed UTF-8 byte sequences.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableUtf8,
    ::testing::Values(
        Shown{"Ascii", "w 0.1 inch", "w 0.1 inch"},
        Shown{"C0AndDel", std::string("a\tb\x1b[2J\x7f", 8), "a?b?[2J?"},
        Shown{"TwoThreeAndFourBytes", "\xc2\xb5m \xe2\x82\xac \xf0\x9f\x98\x80",
              "\xc2\xb5m \xe2\x82\xac \xf0\x9f\x98\x80"},
        Shown{"LoneLatin1Byte", "100\xb5m", "100?m"}, Shown{"LoneContinuation", "\x80x", "?x"},
        Shown{"TruncatedAtTheEnd", "a\xe2\x82", "a??"},
        Shown{"TruncatedBeforeAscii", "\xe2\x82z", "??z"}, Shown{"OverlongSlash", "\xc0\xaf", "??"},
        Shown{"OverlongThreeBytes", "\xe0\x80\xaf", "???"},
        Shown{"Surrogate", "\xed\xa0\x80", "???"},
        Shown{"AboveU10FFFF", "\xf4\x90\x80\x80", "????"}, Shown{"LeadF5", "\xf5\x80", "??"},
        Shown{"C1ControlNel", "a\xc2\x85z", "a?z"}, Shown{"C1ControlCsi", "\xc2\x9b", "?"},
        Shown{"LastBeforeC1AndFirstAfter", "\xc2\x7f\xc2\xa0", "??\xc2\xa0"},
        Shown{"LineAndParagraphSeparators", "a\xe2\x80\xa8z\xe2\x80\xa9", "a?z?"},
        Shown{"NeighboursOfTheSeparators", "\xe2\x80\xa7\xe2\x80\xaa", "\xe2\x80\xa7\xe2\x80\xaa"},
        Shown{"LargestCodePoint", "\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"}),
    [](const auto& test) { return std::string(test.param.name); });

// The dialog's messages keep every byte from 0x80 up as typed, as they
// always did; only the C0 controls and DEL are replaced.
TEST(Printable, TheDialogsRuleReplacesOnlyC0AndDel) {
  EXPECT_EQ(printable(std::string("a\x01\x1f\x7f\xb5\xc2\x85\xe2\x80\xa8 ", 11)),
            "a???\xb5\xc2\x85\xe2\x80\xa8 ");
}

}  // namespace
}  // namespace veltramond
