// The main loop's operation menu, driven through a whole run whose first
// cycle is the all-blank session (synthesis with every default).
#include "driver/program.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "input/banner.h"
#include "support/temp_dir.h"

namespace veltramond {
namespace {

const std::string kSession = std::string(VELTRAMOND_TEST_DATA) + "/sessions/1-all-blank/";

std::string readSessionFile(const std::string& name) {
  std::ifstream in(kSession + name, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  std::string s = text.str();
  for (auto at = s.find("<owner line>"); at != std::string::npos; at = s.find("<owner line>")) {
    s.replace(at, 12, kOwner);
  }
  return s;
}

struct RunResult {
  std::string out;
  std::string err;
  int status;
};

RunResult run(const std::string& input) {
  testing::TempDir dir;
  dir.write("Veltramond.DEF", readSessionFile("Veltramond.DEF"));
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int status = runProgram(in, out, err, RunEnv{dir.path(), RunDate{7, 4, 2024, 9, 5, 3}});
  return {out.str(), err.str(), status};
}

const std::string kFirstCycleAnswers(14, '\n');

class OperationAnswer : public ::testing::TestWithParam<const char*> {};

TEST_P(OperationAnswer, EndsTheRun) {
  const RunResult r = run(kFirstCycleAnswers + GetParam() + "\nunread\n");
  EXPECT_EQ(r.out, readSessionFile("console.txt"));
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
}

INSTANTIATE_TEST_SUITE_P(Exit, OperationAnswer,
                         ::testing::Values("", "0", "-7", "3", "2.5", "12", "3E9", "-3E9"));

class NewOption : public ::testing::TestWithParam<const char*> {};

TEST_P(NewOption, AsksForTheImpedanceRangeAgain) {
  const RunResult r = run(kFirstCycleAnswers + GetParam() + "\n");
  EXPECT_EQ(r.out, readSessionFile("console.txt") +
                       "\r\n      Please enter range of Impedances for SYNTHESIS :\r\n"
                       "           -Minimum Impedance : Zmin, Ohms = ");
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.substr(r.err.size() - 12), "End of file\n");
}

INSTANTIATE_TEST_SUITE_P(Answers, NewOption, ::testing::Values("1", "1.4"));

class NewDesign : public ::testing::TestWithParam<const char*> {};

TEST_P(NewDesign, ShowsTheBannerWithTheSameDateAndAsksForTheFunction) {
  const RunResult r = run(kFirstCycleAnswers + GetParam() + "\n");
  const std::string first = readSessionFile("console.txt");
  const std::string prompt = "      Program FUNCTION selected = ";
  EXPECT_EQ(r.out, first + first.substr(0, first.find(prompt) + prompt.size()));
  EXPECT_EQ(r.status, 2);
}

INSTANTIATE_TEST_SUITE_P(Answers, NewDesign, ::testing::Values("2", "1.5"));

TEST(Program, AnUnreadableOperationAnswerStopsWithStatusTwo) {
  const RunResult r = run(kFirstCycleAnswers + "new\n");
  EXPECT_EQ(r.out, readSessionFile("console.txt"));
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.substr(r.err.rfind('\n', r.err.size() - 2) + 1),
            "Bad value during floating point read\n");
}

}  // namespace
}  // namespace veltramond
