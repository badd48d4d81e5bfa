// A float as the shortest decimal text that reads back as the same float;
// "inf" and "-inf" for the infinities, "nan" for any value that is not a
// number.
#pragma once

#include <string>

namespace veltramond::batch {

std::string shortest(float value);

// The shortest decimal that reads back as the same float, as a message
// writes it: without exponent from 0.0001 up to below 1e16, with one
// outside that span ("0.0009", "1e-05", "1e+30"), as Python writes floats.
std::string messageNumber(float value);

// Appends shortest(value) to `text`.
void appendShortest(std::string& text, float value);

}  // namespace veltramond::batch
