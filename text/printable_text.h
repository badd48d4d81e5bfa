// Outside text (a typed answer, a file name, a cell of a table) as it may
// stand in a message: control characters are replaced by '?', so that no
// byte taken from outside can act on the user's terminal.
#pragma once

#include <string>
#include <string_view>

namespace veltramond {

std::string printable(std::string_view text);

}  // namespace veltramond
