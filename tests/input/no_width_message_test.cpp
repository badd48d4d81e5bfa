#include "input/no_width_message.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "text/run_stop.h"

namespace veltramond {
namespace {

// The console bytes and the input left unread after the message with
// `typed` waiting at the console.
struct Shown {
  std::string printed;
  std::string unread;
};

Shown shown(const std::string& typed) {
  std::istringstream in(typed);
  std::ostringstream out;
  Console con(in, out);
  reportNoWidth(con);
  con.flush();
  std::string rest;
  std::getline(in, rest, '\0');
  return {out.str(), rest};
}

TEST(NoWidthMessage, ShowsTwoLinesAfterAnEmptyOneAndReadsOneEntry) {
  const Shown s = shown("  12.5\nnext answer\n");
  EXPECT_EQ(s.printed,
            "\r\n"
            "      The Impedance requires an unrealizable Strip Width.\r\n"
            "      Strip Width SYNTHESIS calculations terminated by Veltramond.\r\n");
  EXPECT_EQ(s.unread, "next answer\n");
}

TEST(NoWidthMessage, AnUnreadableOrMissingEntryAtThePauseStopsTheRun) {
  EXPECT_THROW(shown("go on\n"), RunStop);
  EXPECT_THROW(shown(""), RunStop);
}

}  // namespace
}  // namespace veltramond
