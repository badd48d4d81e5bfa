// Whole sessions: a defaults file, the answers typed at the console, and the
// exact console bytes, files written and exit status that must result.
//
// Each folder below tests/sessions holds:
//   Veltramond.DEF    the defaults file in the working directory (optional)
//   input.txt         everything typed at the console
//   console.txt       the exact bytes written to standard output
//   exit-status.txt   the exit status
//   stderr-end.txt    optional: the text the error report must end with
//   any other file    a file the run must leave in the working directory
// The clock reads 4 July 2024, 09:05:03. The text "<owner line>" in an
// expected file stands for the owner line of the banner and report header.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "driver/program.h"
#include "input/banner.h"

namespace veltramond {
namespace {

namespace fs = std::filesystem;

const fs::path kSessions = fs::path(VELTRAMOND_TEST_DATA) / "sessions";
const std::set<std::string> kSessionFiles = {"Veltramond.DEF", "input.txt", "console.txt",
                                             "exit-status.txt", "stderr-end.txt"};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string withOwner(std::string text) {
  const std::string placeholder = "<owner line>";
  for (auto at = text.find(placeholder); at != std::string::npos; at = text.find(placeholder, at)) {
    text.replace(at, placeholder.size(), kOwner);
  }
  return text;
}

std::vector<std::string> sessionNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kSessions)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class Session : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() /
            ("veltramond-session-" + GetParam() + "-" + std::to_string(::getpid()));
    fs::remove_all(work_);
    fs::create_directories(work_);
  }
  void TearDown() override { fs::remove_all(work_); }

  fs::path work_;
};

TEST_P(Session, ReproducesConsoleFilesAndStatus) {
  const fs::path dir = kSessions / GetParam();
  const bool hasDefaults = fs::exists(dir / "Veltramond.DEF");
  if (hasDefaults) fs::copy_file(dir / "Veltramond.DEF", work_ / "Veltramond.DEF");

  std::istringstream in(readFile(dir / "input.txt"));
  std::ostringstream out;
  std::ostringstream err;
  RunEnv env{work_, RunDate{7, 4, 2024, 9, 5, 3}};
  const int status = runProgram(in, out, err, env);

  EXPECT_EQ(out.str(), withOwner(readFile(dir / "console.txt")));
  EXPECT_EQ(status, std::stoi(readFile(dir / "exit-status.txt")));
  if (fs::exists(dir / "stderr-end.txt")) {
    const std::string tail = readFile(dir / "stderr-end.txt");
    const std::string got = err.str();
    ASSERT_GE(got.size(), tail.size()) << got;
    EXPECT_EQ(got.substr(got.size() - tail.size()), tail) << got;
  } else {
    EXPECT_EQ(err.str(), "");
  }

  std::set<std::string> expected;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (kSessionFiles.count(name) != 0) continue;
    expected.insert(name);
    ASSERT_TRUE(fs::exists(work_ / name)) << name << " was not written";
    EXPECT_EQ(readFile(work_ / name), withOwner(readFile(entry.path()))) << name;
  }
  for (const auto& entry : fs::directory_iterator(work_)) {
    const std::string name = entry.path().filename().string();
    if (name == "Veltramond.DEF" && hasDefaults) {
      EXPECT_EQ(readFile(entry.path()), readFile(dir / name)) << "the defaults file changed";
      continue;
    }
    EXPECT_EQ(expected.count(name), 1u) << "unexpected file " << name;
  }
}

std::string testName(const ::testing::TestParamInfo<std::string>& session) {
  std::string name = session.param;
  std::replace_if(
      name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); },
      '_');
  return name;
}

INSTANTIATE_TEST_SUITE_P(Sessions, Session, ::testing::ValuesIn(sessionNames()), testName);

}  // namespace
}  // namespace veltramond
