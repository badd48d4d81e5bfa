#include "text/storage_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/temp_dir.h"
#include "text/run_stop.h"

namespace veltramond {
namespace {

class StorageFileTest : public ::testing::Test {
 protected:
  StorageFileTest() : storage_(dir_.path(), dir_.path() / "Veltramond.DEF") {
    dir_.write("Veltramond.DEF", "defaults\n");
  }

  testing::TempDir dir_;
  StorageFile storage_;
};

TEST_F(StorageFileTest, TheSameNameContinuesTheOpenFile) {
  storage_.openFor("out.txt");
  storage_.write("first\r\n");
  storage_.openFor("out.txt");
  storage_.write("second\r\n");
  storage_.close();
  EXPECT_EQ(dir_.read("out.txt"), "first\r\nsecond\r\n");
}

TEST_F(StorageFileTest, AnotherSpellingOfTheOpenFileContinuesIt) {
  std::filesystem::create_directory(dir_.path() / "sub");
  storage_.openFor("out.txt");
  storage_.write("first\r\n");
  storage_.openFor("./out.txt");
  storage_.write("second\r\n");
  storage_.openFor("sub/../out.txt");
  storage_.write("third\r\n");
  storage_.close();
  EXPECT_EQ(dir_.read("out.txt"), "first\r\nsecond\r\nthird\r\n");
}

TEST_F(StorageFileTest, ANewNameClosesTheOldFileAndStartsTheNewOneEmpty) {
  dir_.write("b.txt", "old contents\n");
  storage_.openFor("a.txt");
  storage_.write("for a\r\n");
  storage_.openFor("b.txt");
  EXPECT_EQ(dir_.read("a.txt"), "for a\r\n");  // complete once closed
  storage_.write("for b\r\n");
  storage_.close();
  EXPECT_EQ(dir_.read("b.txt"), "for b\r\n");
}

TEST_F(StorageFileTest, ReturningToAnEarlierNameStartsItAgain) {
  storage_.openFor("a.txt");
  storage_.write("one\r\n");
  storage_.openFor("b.txt");
  storage_.openFor("a.txt");
  storage_.write("two\r\n");
  storage_.close();
  EXPECT_EQ(dir_.read("a.txt"), "two\r\n");
}

TEST_F(StorageFileTest, TheDefaultsFileIsNeverOpenedInAnySpelling) {
  std::filesystem::create_directory(dir_.path() / "sub");
  std::filesystem::create_symlink(dir_.path() / "Veltramond.DEF", dir_.path() / "link.txt");
  const std::string outside = "../" + dir_.path().filename().string() + "/Veltramond.DEF";
  for (const std::string name : {"Veltramond.DEF", "./Veltramond.DEF", "sub/../Veltramond.DEF",
                                 outside.c_str(), "link.txt"}) {
    EXPECT_THROW(storage_.openFor(name), RunStop) << name;
  }
  EXPECT_EQ(dir_.read("Veltramond.DEF"), "defaults\n");
}

TEST_F(StorageFileTest, AFileThatCannotBeOpenedStopsTheRunNamingFileAndReason) {
  try {
    storage_.openFor("missing/out.txt");
    FAIL() << "no stop";
  } catch (const RunStop& stop) {
    const std::string report = stop.what();
    EXPECT_NE(report.find("missing/out.txt"), std::string::npos) << report;
    EXPECT_NE(report.find("No such file or directory"), std::string::npos) << report;
  }
}

// A name is outside text: its control characters must not reach the
// terminal through the report, in either of the two messages.
TEST_F(StorageFileTest, TheNameInTheReportHasItsControlCharactersReplaced) {
  for (const std::string name : {"missing\x1b[2J/out.txt", "Veltramond\x1b.DEF"}) {
    if (name.find("DEF") != std::string::npos) {
      std::filesystem::create_symlink(dir_.path() / "Veltramond.DEF", dir_.path() / name);
    }
    try {
      storage_.openFor(name);
      FAIL() << "no stop";
    } catch (const RunStop& stop) {
      const std::string report = stop.what();
      EXPECT_EQ(report.find('\x1b'), std::string::npos) << report;
      const std::string shown = name.substr(0, name.find('\x1b')) + "?";
      EXPECT_NE(report.find("'" + shown), std::string::npos) << report;
    }
  }
}

TEST_F(StorageFileTest, AFileThatCannotBeWrittenStopsTheRun) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  storage_.openFor("/dev/full");
  storage_.write("line\r\n");
  EXPECT_THROW(storage_.flush(), RunStop);
  EXPECT_FALSE(storage_.isOpen());
}

}  // namespace
}  // namespace veltramond
