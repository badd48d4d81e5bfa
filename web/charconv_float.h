// The float conversions of <charconv> that the batch uses, written on two
// well-kept libraries (Dragonbox for the shortest digits, fast_float for
// reading), for a C++ library that lacks them: the WebAssembly toolchain's.
// Each gives the text, or the value, that GCC's library gives.
#pragma once

#include <charconv>

namespace veltramond::web {

// std::to_chars(first, last, value): the shortest digits that read back as
// `value`, in fixed or scientific notation, whichever is shorter (fixed
// when they are as long).
std::to_chars_result floatToChars(char* first, char* last, float value);

// std::to_chars(first, last, value, format) for fixed, scientific or
// general without a precision: the shortest digits in that notation; a
// whole number in fixed notation shows its exact digits.
std::to_chars_result floatToChars(char* first, char* last, float value, std::chars_format format);

// std::from_chars(first, last, value, format) for fixed, scientific or
// general: the nearest float; a number beyond the float range is
// result_out_of_range and leaves `value` as it was.
std::from_chars_result floatFromChars(const char* first, const char* last, float& value,
                                      std::chars_format format = std::chars_format::general);

// The same for a double.
std::from_chars_result doubleFromChars(const char* first, const char* last, double& value,
                                       std::chars_format format = std::chars_format::general);

}  // namespace veltramond::web
