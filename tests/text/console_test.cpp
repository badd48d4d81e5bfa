#include "text/console.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/temp_dir.h"
#include "text/run_stop.h"

namespace veltramond {
namespace {

// An output buffer that counts how often it is flushed.
class CountingBuffer : public std::stringbuf {
 public:
  int syncs = 0;

 protected:
  int sync() override {
    ++syncs;
    return std::stringbuf::sync();
  }
};

TEST(Console, LinesEndWithCarriageReturnAndLineFeedAndPromptsWithNothing) {
  std::istringstream in("\n");
  std::ostringstream out;
  Console con(in, out);
  con.line("first");
  con.line("");
  con.prompt("answer = ");
  con.readNumber();
  con.line("after");
  EXPECT_EQ(out.str(), "first\r\n\r\nanswer = after\r\n");
}

TEST(Console, LinesAreBufferedAndEverythingIsFlushedBeforeWaiting) {
  std::istringstream in("1\n");
  CountingBuffer buffer;
  std::ostream out(&buffer);
  Console con(in, out);
  for (int i = 0; i < 100; ++i) con.line("row");
  con.prompt("answer = ");
  EXPECT_EQ(buffer.syncs, 0);
  con.readNumber();
  EXPECT_EQ(buffer.syncs, 1);
}

TEST(Console, TheStorageFileIsFlushedBeforeWaiting) {
  testing::TempDir dir;
  StorageFile storage(dir.path(), dir.path() / "Veltramond.DEF");
  storage.openFor("out.txt");
  std::istringstream in("\n");
  std::ostringstream out;
  Console con(in, out);
  con.attachStorage(&storage);
  con.setMirror(true);
  con.reportLine("mirrored");
  con.setMirror(false);
  con.reportLine("console only");
  con.prompt("answer = ");
  con.readNumber();
  EXPECT_EQ(dir.read("out.txt"), "mirrored\r\n");
  EXPECT_EQ(out.str(), "mirrored\r\nconsole only\r\nanswer = ");
}

TEST(Console, AnUnreadableAnswerStopsTheRun) {
  std::istringstream in("x1\n");
  std::ostringstream out;
  Console con(in, out);
  try {
    con.readNumber();
    FAIL() << "no stop";
  } catch (const RunStop& stop) {
    const std::string report = stop.what();
    EXPECT_EQ(report.substr(report.rfind('\n') + 1), "Bad value during floating point read");
  }
}

TEST(Console, TheEndOfTheInputStopsTheRunAtEveryKindOfAnswer) {
  std::istringstream in("");
  std::ostringstream out;
  Console con(in, out);
  for (auto read : {+[](Console& c) { c.readNumber(); }, +[](Console& c) { c.readText(); },
                    +[](Console& c) { c.pause(); }}) {
    try {
      read(con);
      FAIL() << "no stop";
    } catch (const RunStop& stop) {
      const std::string report = stop.what();
      EXPECT_EQ(report.substr(report.rfind('\n') + 1), "End of file");
    }
  }
}

TEST(Console, TextAnswersKeepLeadingBlanks) {
  std::istringstream in("  name.txt\r\n");
  std::ostringstream out;
  Console con(in, out);
  EXPECT_EQ(con.readText(), "  name.txt          ");
}

}  // namespace
}  // namespace veltramond
