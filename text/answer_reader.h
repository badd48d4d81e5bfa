// Reading of answers typed at the console and of the defaults file's records.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <string_view>

namespace veltramond {

inline constexpr std::size_t kNumericColumns = 13;
inline constexpr std::size_t kTextColumns = 20;

// Reads one line and returns its first `columns` characters; the rest of the
// line is consumed and dropped, so memory stays bounded whatever the line's
// length. A line may end with LF or CR LF; a last line without LF counts.
// Returns nothing at the end of the input.
std::optional<std::string> readRecord(std::istream& in, std::size_t columns);

// The numeric field of one record (its first 13 columns): blanks ignored,
// blank = 0, E or D exponents, the signed-exponent form 1-3, a comma ends the
// field. Returns nothing when the field is unreadable.
std::optional<float> parseNumericField(std::string_view record);

// The text field of one record: its first 20 characters, blank-padded.
std::string parseTextField(std::string_view record);

// A menu answer rounded to the nearest integer, halves away from zero;
// answers beyond the integer range saturate.
int menuChoice(float answer);

}  // namespace veltramond
