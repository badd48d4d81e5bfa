// Outside text (a typed answer, a file name, a cell of a table) as it may
// stand in a message: control characters are replaced by '?', so that no
// byte taken from outside can act on the user's terminal.
#pragma once

#include <string>
#include <string_view>

namespace veltramond {

// The dialog's rule: the C0 controls and DEL become '?'; every other byte
// is kept as it is.
std::string printable(std::string_view text);

// The same rule for text that must be valid UTF-8 (the batch command's
// output, which CSV readers decode): besides the C0 controls and DEL, every
// byte that does not belong to a well-formed UTF-8 sequence, the C1
// controls (U+0080 to U+009F) and the line and paragraph separators
// (U+2028, U+2029) become '?', one '?' for each byte of a bad sequence and
// one for each replaced character.
std::string printableUtf8(std::string_view text);

}  // namespace veltramond
