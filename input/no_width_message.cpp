#include "input/no_width_message.h"

namespace veltramond {

void reportNoWidth(Console& con) {
  con.line("");
  con.line("      The Impedance requires an unrealizable Strip Width.");
  con.line("      Strip Width SYNTHESIS calculations terminated by Veltramond.");
  con.pause();
}

}  // namespace veltramond
