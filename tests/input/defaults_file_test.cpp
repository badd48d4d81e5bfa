/*
 * Tests readDefaultsFile on variants of the 17-line standard defaults file written into the
 * fixture's directory. Each test reads the file with some console text and checks the result flag,
 * what the console showed, the State fields and the console input left over. An accepted file
 * shows nothing and reads no console line. A missing entry or a faulty value shows a two-line
 * message naming that line's label, then consumes one console answer as a pause. A missing or
 * unreadable file throws RunStop before any output. Lines are read in file order, so a fault
 * leaves earlier fields set and later lines unread.
 */
#include "input/defaults_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/input/dialog_fixture.h"
#include "text/run_stop.h"

namespace veltramond::testing {
namespace {

// Unlike the error line, the end-of-file line keeps a blank before its CR LF; each message is one
// of these lines followed by a line naming the entry.
const std::string kEndOfFile = "      End of file in VELTRAMOND default value data file \r\n";
const std::string kErrorExists = "      Error exists in VELTRAMOND default value data file\r\n";
const std::string kMissingFor = "      (Veltramond.DEF). Entry missing for variable ";
const std::string kFixFor = "      (Veltramond.DEF). Fix entry for variable ";

// The 11-column label text each line shows in the messages.
const std::vector<std::string> kShownLabels = {
    "1st line.  ", "Analysis Fr", "MAX Frequen", "MIN Frequen", "Step Freq:F", "Dielec Cons",
    "Dielec Thic", "Top Cover H", "Loss Tangen", "Strip Width", "MAX StripWi", "MIN StripWi",
    "WidthStepSi", "MAX Impedan", "MIN Impedan", "Zo Step Siz", "Output File"};

std::string endOfFileMessage(int line) {
  return kEndOfFile + kMissingFor + kShownLabels.at(static_cast<std::size_t>(line - 1)) + "\r\n";
}

std::string errorMessage(int line) {
  return kErrorExists + kFixFor + kShownLabels.at(static_cast<std::size_t>(line - 1)) + "\r\n";
}

using Edits = std::vector<std::pair<int, std::string>>;

// Replaces 1-based lines of the standard file; two edits to the same line leave the later text.
std::vector<std::string> defaultsWith(const Edits& edits) {
  auto lines = standardDefaults();
  for (const auto& [line, text] : edits) lines.at(static_cast<std::size_t>(line - 1)) = text;
  return lines;
}

class DefaultsFileTest : public DialogTest {
 protected:
  // Reads the defaults file with `console` typed at the console; returns
  // whether it was accepted and keeps what the console showed.
  bool read(const std::string& console = "\nleft over\n") {
    // Clears the end-of-file state a previous read left, so the new console text can be read.
    in.clear();
    in.str(console);
    std::ostringstream out;
    Console con(in, out);
    const bool ok = readDefaultsFile(st, con, env);
    shown = out.str();
    return ok;
  }

  std::string shown;
};

TEST_F(DefaultsFileTest, AcceptedFileFillsDesignFieldsAndFallbacks) {
  ASSERT_TRUE(read());
  EXPECT_EQ(shown, "");
  // An accepted file consumes no console input, so no pause took place.
  EXPECT_EQ(unread(), "\nleft over\n") << "no console line is read";

  EXPECT_EQ(st.selections.fdef, 10.0f);
  EXPECT_EQ(st.ranges.fmin, 2.0f);
  EXPECT_EQ(st.ranges.fstep, 1.0f);
  EXPECT_EQ(st.line.er, 9.8f);
  EXPECT_EQ(st.line.h1, 0.05f);
  EXPECT_EQ(st.line.h2, 0.5f);
  EXPECT_EQ(st.line.lossTangent, 0.001f);
  EXPECT_EQ(st.ranges.wdef, 0.05f);
  EXPECT_EQ(st.line.wmin, 0.01f);
  EXPECT_EQ(st.ranges.wstep, 0.01f);
  EXPECT_EQ(st.ranges.zmin, 20.0f);
  EXPECT_EQ(st.ranges.zstep, 5.0f);
  EXPECT_EQ(st.line.storageFileName, padded("results.txt"));

  EXPECT_EQ(st.rangeDefaults.fdefdef, 10.0f);
  EXPECT_EQ(st.rangeDefaults.fmaxdef, 18.0f);
  EXPECT_EQ(st.rangeDefaults.fmindef, 2.0f);
  EXPECT_EQ(st.rangeDefaults.fstepdef, 1.0f);
  EXPECT_EQ(st.rangeDefaults.zmaxdef, 100.0f);
  EXPECT_EQ(st.rangeDefaults.zmindef, 20.0f);
  EXPECT_EQ(st.rangeDefaults.zstepdef, 5.0f);
  EXPECT_EQ(st.lineDefaults.erdef, 9.8f);
  EXPECT_EQ(st.lineDefaults.h1def, 0.05f);
  EXPECT_EQ(st.lineDefaults.h2def, 0.5f);
  EXPECT_EQ(st.lineDefaults.tlosdef, 0.001f);
  EXPECT_EQ(st.lineDefaults.wdefdef, 0.05f);
  EXPECT_EQ(st.lineDefaults.wmaxdef, 0.2f);
  EXPECT_EQ(st.lineDefaults.wmindef, 0.01f);
  EXPECT_EQ(st.lineDefaults.wstepdef, 0.01f);
}

// A file that ends before line N: the end-of-file message naming line N,
// then exactly one console line is read.
class MissingEntry : public DefaultsFileTest, public ::testing::WithParamInterface<int> {};

TEST_P(MissingEntry, ShowsEndOfFileMessageAndPauses) {
  const int line = GetParam();
  auto lines = standardDefaults();
  lines.resize(static_cast<std::size_t>(line - 1));
  writeDefaults(joined(lines));

  EXPECT_FALSE(read());
  EXPECT_EQ(shown, endOfFileMessage(line));
  // The pause consumes exactly the first console line, "\n", and leaves "left over\n".
  EXPECT_EQ(unread(), "left over\n");
}

INSTANTIATE_TEST_SUITE_P(EveryLine, MissingEntry, ::testing::Range(1, 18));

struct Faulty {
  Edits edits;
  int line;  // the line named in the message
};

void PrintTo(const Faulty& c, std::ostream* os) {
  *os << "line " << c.line << ", lines changed " << ::testing::PrintToString(c.edits);
}

class FaultyEntry : public DefaultsFileTest, public ::testing::WithParamInterface<Faulty> {};

// A faulty value gets the error form of the message, not the end-of-file form, and the same
// one-line pause.
TEST_P(FaultyEntry, ShowsErrorMessageAndPauses) {
  writeDefaults(joined(defaultsWith(GetParam().edits)));
  EXPECT_FALSE(read());
  EXPECT_EQ(shown, errorMessage(GetParam().line));
  EXPECT_EQ(unread(), "left over\n");
}

INSTANTIATE_TEST_SUITE_P(
    ValueTests, FaultyEntry,
    ::testing::Values(
        Faulty{{{2, "-0.5"}}, 2},                          // frequency below 0
        Faulty{{{3, "-1"}}, 3}, Faulty{{{4, "18.5"}}, 4},  // lowest above highest frequency
        Faulty{{{3, "-1"}, {4, "-2"}}, 3},                 // the first failure ends the reading
        Faulty{{{4, "-0.1"}}, 4},                          // -0.1 is below 0
        Faulty{{{5, "0"}}, 5},                             // a step of 0
        Faulty{{{6, "0.99"}}, 6},                          // Er below 1
        Faulty{{{7, "0.000009"}}, 7},                      // H1 below 0.00001
        Faulty{{{8, "0.0499"}}, 8},                        // cover below substrate
        Faulty{{{9, "-0.0001"}}, 9}, Faulty{{{10, "0.000024"}}, 10},  // width below 0.000025
        Faulty{{{11, "0.000024"}}, 11}, Faulty{{{12, "0.000024"}}, 12},
        Faulty{{{12, "0.21"}}, 12},                            // smallest above largest width
        Faulty{{{13, "0"}}, 13}, Faulty{{{14, "4.9"}}, 14},    // impedance below 5
        Faulty{{{15, "4.9"}}, 15}, Faulty{{{15, "101"}}, 15},  // lowest above highest impedance
        Faulty{{{16, "-5"}}, 16}, Faulty{{{17, "                    "}}, 17},  // a blank file name
        Faulty{{{17, ""}}, 17},                                                // an empty last line
        Faulty{{{5, "0"}, {8, "0.01"}}, 5}));  // only the first fault counts

// A line whose 13-column field does not read as one number is faulty at that line: letters, a
// remark inside the field, two decimal points, a value beyond float range of either sign, a sign
// with no exponent digits, or text after the number.
INSTANTIATE_TEST_SUITE_P(UnreadableRecords, FaultyEntry,
                         ::testing::Values(Faulty{{{2, "abc"}}, 2},  // letters
                                           Faulty{{{7, "0.05 H1 inch"}},
                                                  7},                   // remark within 13 columns
                                           Faulty{{{9, "0.0.1"}}, 9},   // a second decimal point
                                           Faulty{{{14, "1e39"}}, 14},  // beyond the float range
                                           Faulty{{{16, "-1e39"}}, 16},
                                           Faulty{{{3, "18-"}}, 3},  // a sign with no exponent
                                           Faulty{{{6, "9.8 x"}}, 6}));

// Values on a bound are accepted (the file is read to its end).
class AcceptedBound : public DefaultsFileTest, public ::testing::WithParamInterface<Edits> {};

// Limits are inclusive: a value equal to its bound passes, the whole file is read and nothing is
// shown.
TEST_P(AcceptedBound, IsAccepted) {
  writeDefaults(joined(defaultsWith(GetParam())));
  EXPECT_TRUE(read());
  EXPECT_EQ(shown, "");
}

INSTANTIATE_TEST_SUITE_P(
    Bounds, AcceptedBound,
    ::testing::Values(Edits{{2, "0"}},            // analysis frequency 0
                      Edits{{3, "0"}, {4, "0"}},  // both sweep ends 0
                      Edits{{4, "18"}},           // lowest = highest frequency
                      Edits{{6, "1"}},
                      Edits{{7, "0.00001"}, {8, "0.00001"}},  // smallest H1, H2 = H1
                      Edits{{8, "0.05"}},                     // H2 = H1
                      Edits{{9, "0"}},                        // loss tangent 0
                      Edits{{10, "0.000025"}},
                      Edits{{11, "0.000025"}, {12, "0.000025"}},        // smallest width = largest
                      Edits{{12, "0.2"}}, Edits{{14, "5"}, {15, "5"}},  // smallest impedances
                      Edits{{15, "100"}},  // lowest = highest impedance
                      Edits{{1, ""}}));    // an empty title

TEST_F(DefaultsFileTest, FieldsReadBeforeTheFaultKeepTheirValuesAndLaterLinesAreNotRead) {
  writeDefaults(joined(defaultsWith({{8, "0.04"}})));
  EXPECT_FALSE(read());
  EXPECT_EQ(st.line.h1, 0.05f);
  EXPECT_EQ(st.lineDefaults.h1def, 0.05f);
  EXPECT_EQ(st.line.h2, 0.04f) << "the value goes into its field before the test";
  EXPECT_EQ(st.lineDefaults.h2def, 0.0f) << "a faulty value is not copied to its fallback";
  EXPECT_EQ(st.line.lossTangent, 0.0f);
  EXPECT_EQ(st.line.storageFileName, "");
}

TEST_F(DefaultsFileTest, LargestWidthIsCopiedToItsFallbackBeforeItsTest) {
  // 0.00001 is below the 0.000025 minimum, yet unlike H2 it reaches wmaxdef before it is rejected,
  // so the fallback keeps the faulty value.
  writeDefaults(joined(defaultsWith({{11, "0.00001"}})));
  EXPECT_FALSE(read());
  EXPECT_EQ(shown, errorMessage(11));
  EXPECT_EQ(st.lineDefaults.wmaxdef, 0.00001f);
}

TEST_F(DefaultsFileTest, RemarksFromColumn14AreIgnored) {
  auto lines = standardDefaults();
  lines[6] = "0.05         H1 in inches";         // number in columns 1-4, remark from 14
  lines[13] = "        100  ZMAX, ohms";          // number ending in column 11
  lines[16] = "results.txt         extra words";  // the name field is 20 columns
  writeDefaults(joined(lines));
  ASSERT_TRUE(read());
  EXPECT_EQ(st.line.h1, 0.05f);
  EXPECT_EQ(st.rangeDefaults.zmaxdef, 100.0f);
  EXPECT_EQ(st.line.storageFileName, padded("results.txt"));
}

TEST_F(DefaultsFileTest, NumberBeginningAfterColumn13ReadsAsZero) {
  // Thirteen blanks push the digits to column 14, outside the 13-column field, so the field is
  // blank and reads as 0.
  writeDefaults(joined(defaultsWith({{2, "             10"}})));
  ASSERT_TRUE(read()) << "0 is a valid analysis frequency";
  EXPECT_EQ(st.selections.fdef, 0.0f);

  writeDefaults(joined(defaultsWith({{5, "             1"}})));
  EXPECT_FALSE(read()) << "0 is not a valid frequency step";
  EXPECT_EQ(shown, errorMessage(5));
}

TEST_F(DefaultsFileTest, CrLfFileReadsLikeLfFile) {
  auto lines = standardDefaults();
  // Fields that fill their columns exactly must not take in the CR: the 20-column name stays
  // unpadded and the 13-column number still reads 10.
  lines[16] = "abcdefghijklmnopqrst";  // a name of exactly 20 columns
  lines[1] = "10           ";          // a number field of exactly 13 columns
  writeDefaults(joined(lines, "\r\n"));
  ASSERT_TRUE(read());
  EXPECT_EQ(st.selections.fdef, 10.0f);
  EXPECT_EQ(st.line.storageFileName, "abcdefghijklmnopqrst");
  EXPECT_EQ(st.rangeDefaults.zstepdef, 5.0f);
}

TEST_F(DefaultsFileTest, CrLfFileEndingEarlyNamesTheMissingLine) {
  auto lines = standardDefaults();
  lines.resize(16);
  writeDefaults(joined(lines, "\r\n"));
  EXPECT_FALSE(read());
  EXPECT_EQ(shown, endOfFileMessage(17));
}

TEST_F(DefaultsFileTest, LastLineWithoutLineEndCounts) {
  std::string bytes = joined(standardDefaults());
  bytes.pop_back();
  writeDefaults(bytes);
  ASSERT_TRUE(read());
  EXPECT_EQ(st.line.storageFileName, padded("results.txt"));
}

TEST_F(DefaultsFileTest, FileNameKeepsLeadingBlanks) {
  writeDefaults(joined(defaultsWith({{17, "  out.txt"}})));
  ASSERT_TRUE(read());
  // Padding adds blanks only at the end; leading blanks stay part of the name.
  EXPECT_EQ(st.line.storageFileName, padded("  out.txt"));
}

TEST_F(DefaultsFileTest, EmptyFileNamesTheFirstLine) {
  writeDefaults("");
  EXPECT_FALSE(read());
  EXPECT_EQ(shown, endOfFileMessage(1));
}

TEST_F(DefaultsFileTest, PauseAnswerFollowsTheConsoleReadingRules) {
  writeDefaults(joined(defaultsWith({{5, "0"}})));
  // The pause reads a number: 7.5 is taken and no console input remains.
  EXPECT_FALSE(read("7.5\n"));
  EXPECT_EQ(unread(), "");

  // At the pause, an unreadable answer or no console input at all throws RunStop instead of
  // returning false.
  try {
    read("abc\n");
    FAIL() << "an unreadable answer at the pause ends the run";
  } catch (const RunStop& stop) {
    EXPECT_TRUE(std::string(stop.what()).ends_with("Bad value during floating point read"));
  }
  try {
    read("");
    FAIL() << "the end of the console input at the pause ends the run";
  } catch (const RunStop& stop) {
    EXPECT_TRUE(std::string(stop.what()).ends_with("End of file"));
  }
}

TEST_F(DefaultsFileTest, MissingFileStopsTheRunBeforeAnyOutput) {
  // Without the file the fixture wrote, read throws before writing anything or reading any console
  // line.
  fs::remove(env.dir / "Veltramond.DEF");
  try {
    read();
    FAIL() << "a missing defaults file ends the run";
  } catch (const RunStop& stop) {
    EXPECT_TRUE(std::string(stop.what()).ends_with("File 'Veltramond.DEF' does not exist"))
        << stop.what();
  }
  EXPECT_EQ(shown, "");
  EXPECT_EQ(unread(), "\nleft over\n");
}

// The working directory is outside text: a control character in its name
// reaches the error stream escaped.
TEST_F(DefaultsFileTest, AControlCharacterInThePathIsEscaped) {
  const fs::path home = env.dir;
  // The new directory holds no defaults file, so read throws the missing-file error, whose text
  // contains the path.
  env.dir = home / "dir\x1b[2Jname";
  fs::create_directories(env.dir);
  try {
    read();
    // ADD_FAILURE instead of FAIL lets the test go on to the line that restores env.dir, since
    // FAIL returns from the test body.
    ADD_FAILURE() << "a missing defaults file ends the run";
  } catch (const RunStop& stop) {
    const std::string what = stop.what();
    EXPECT_EQ(what.find('\x1b'), std::string::npos) << what;
    // The escape byte shows as "?" and the rest of the name is kept.
    EXPECT_NE(what.find("dir?[2Jname"), std::string::npos) << what;
  }
  env.dir = home;  // removed whole when the test ends
}

TEST_F(DefaultsFileTest, UnopenableFileStopsTheRunWithTheSystemsReason) {
  fs::remove(env.dir / "Veltramond.DEF");
  // A directory under the defaults file's name cannot be read as a file, and the RunStop text ends
  // with the system's reason.
  fs::create_directory(env.dir / "Veltramond.DEF");
  try {
    read();
    FAIL() << "a defaults file that cannot be read ends the run";
  } catch (const RunStop& stop) {
    EXPECT_TRUE(std::string(stop.what()).ends_with("Is a directory")) << stop.what();
  }
}

TEST_F(DefaultsFileTest, FaultyFileEndsTheInputRoutineWithoutBanner) {
  writeDefaults(joined(defaultsWith({{8, "0.04"}})));
  // One blank answer serves the pause and no blank lines follow. The input routine writes only the
  // error message, sets next to end and returns.
  const std::string out = dialog({""}, NextPass::first, 0);
  EXPECT_EQ(out, errorMessage(8));
  EXPECT_EQ(st.selections.next, NextPass::end);
  EXPECT_EQ(st.date.year, 0) << "the clock is read only after the defaults file";
}

}  // namespace
}  // namespace veltramond::testing
