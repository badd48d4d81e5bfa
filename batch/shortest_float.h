// A float as the shortest decimal text that reads back as the same float;
// "inf" and "-inf" for the infinities, "nan" for any value that is not a
// number.
#pragma once

#include <string>

namespace veltramond::batch {

std::string shortest(float value);

// The shortest decimal without exponent that reads back as the same float,
// for messages ("0.0009", not "9e-04").
std::string shortestFixed(float value);

// Appends shortest(value) to `text`.
void appendShortest(std::string& text, float value);

}  // namespace veltramond::batch
