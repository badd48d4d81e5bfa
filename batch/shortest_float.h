// A float as the shortest decimal text that reads back as the same float.
#pragma once

#include <string>

namespace veltramond::batch {

std::string shortest(float value);

// Appends shortest(value) to `text`.
void appendShortest(std::string& text, float value);

}  // namespace veltramond::batch
