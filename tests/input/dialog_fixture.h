// A working directory with a defaults file, and the console of one call of
// the input routine: the typed answers in, the console bytes out.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "input/msinput.h"
#include "input/state.h"
#include "text/console.h"
#include "text/run_env.h"

namespace veltramond::testing {

namespace fs = std::filesystem;

// The defaults file of the worked examples, one entry a line.
inline std::vector<std::string> standardDefaults() {
  return {"Design defaults", "10",   "18",  "2",    "1",    "9.8", "0.05", "0.5",
          "0.001",           "0.05", "0.2", "0.01", "0.01", "100", "20",   "5",
          "results.txt"};
}

// The lines joined, each ended by `end`.
inline std::string joined(const std::vector<std::string>& lines, const std::string& end = "\n") {
  std::string text;
  for (const auto& line : lines) text += line + end;
  return text;
}

// Console lines as the program writes them (CR LF ends).
inline std::string crlf(const std::vector<std::string>& lines) {
  return joined(lines, "\r\n");
}

inline std::string padded(std::string text, std::size_t width = 20) {
  text.resize(width, ' ');
  return text;
}

class DialogTest : public ::testing::Test {
 protected:
  DialogTest() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "-" + info->name();
    for (char& c : name) {
      if (c == '/') c = '-';
    }
    env.dir =
        fs::temp_directory_path() / ("veltramond-input-" + name + "-" + std::to_string(::getpid()));
    fs::remove_all(env.dir);
    fs::create_directories(env.dir);
    env.clock = RunDate{7, 4, 2024, 9, 5, 3};
    writeDefaults(joined(standardDefaults()));
  }
  ~DialogTest() override {
    std::error_code ec;
    fs::remove_all(env.dir, ec);
  }

  void writeDefaults(const std::string& bytes) {
    std::ofstream out(env.dir / "Veltramond.DEF", std::ios::binary | std::ios::trunc);
    out << bytes;
  }

  // One call of msinput with st.selections.next = `next`; the answers are typed one
  // a line and followed by `blankLines` empty answers, so that every prompt
  // after the ones of interest takes its default. Returns the console bytes.
  std::string dialog(const std::vector<std::string>& answers, NextPass next = NextPass::first,
                     int blankLines = 40) {
    in.clear();
    in.str(joined(answers) + std::string(static_cast<std::size_t>(blankLines), '\n'));
    std::ostringstream out;
    Console con(in, out);
    st.selections.next = next;
    msinput(st, con, env);
    return out.str();
  }

  // What the last call left unread of the typed answers.
  std::string unread() {
    std::ostringstream rest;
    rest << in.rdbuf();
    return rest.str();
  }

  State st;
  RunEnv env;
  std::istringstream in;
};

using Answers = std::vector<std::string>;

// The answers of a first call up to the option menus (function, H1, H2, Er,
// DLTAN, thickness, conductivity, roughness), all blank but the function.
inline const Answers kAnalysis = {"1", "", "", "", "", "", "", ""};
inline const Answers kSynthesis = {"", "", "", "", "", "", "", ""};

inline std::vector<std::string> operator+(std::vector<std::string> a,
                                          const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// The part of `text` from the first `from` up to (not including) the first
// `to` after it; the rest of the text when `to` is empty or missing.
inline std::string between(const std::string& text, const std::string& from,
                           const std::string& to = "") {
  const auto start = text.find(from);
  if (start == std::string::npos) return "<" + from + " not shown>";
  const auto end = to.empty() ? std::string::npos : text.find(to, start + from.size());
  return text.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

inline int occurrences(const std::string& text, const std::string& part) {
  int n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

}  // namespace veltramond::testing
