// Force-included into every source of the WebAssembly build: what the C++
// library of Debian's Emscripten lacks of C++20 and the code uses.
//   - <charconv> without its float overloads: forwarded to
//     web/charconv_float.h, which gives GCC's library's results;
//   - std::bit_cast: the compiler's own.
#pragma once

#include <charconv>
#include <version>

#include "web/charconv_float.h"

namespace std {

inline to_chars_result to_chars(char* first, char* last, float value) {
  return veltramond::web::floatToChars(first, last, value);
}

inline to_chars_result to_chars(char* first, char* last, float value, chars_format format) {
  return veltramond::web::floatToChars(first, last, value, format);
}

inline from_chars_result from_chars(const char* first, const char* last, float& value,
                                    chars_format format = chars_format::general) {
  return veltramond::web::floatFromChars(first, last, value, format);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value,
                                    chars_format format = chars_format::general) {
  return veltramond::web::doubleFromChars(first, last, value, format);
}

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
  return __builtin_bit_cast(To, from);
}
#endif

}  // namespace std
