// Fixed-column output fields of the console and the storage file.
#pragma once

#include <string>

namespace veltramond {

// The widest fixed(w,d) field that writeFixed forms (the report fields have
// up to 9 columns).
inline constexpr int kMaxFixedWidth = 20;

// fixed(w,d): the stored float rounded half away from zero to d decimals,
// right-aligned in w columns; the minus sign follows the sign bit; the zero
// before the point is dropped only when the text would not fit otherwise;
// w asterisks when it does not fit at all. Writes exactly w characters at
// `field`, 0 <= w <= kMaxFixedWidth, d >= 0.
void writeFixed(char* field, float value, int w, int d);

// fixed(w,d) as a string.
std::string fixed(float value, int w, int d);

// int(w): the integer right-aligned in w columns, w asterisks when too long.
std::string intField(int value, int w);

// text(w): the first w characters of the text, padded with blanks to w.
std::string textField(const std::string& text, int w);

}  // namespace veltramond
