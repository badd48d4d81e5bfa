// A number in a cell: an optional sign, digits with an optional point, an
// optional exponent, read as the nearest float.
#pragma once

#include <string_view>

namespace veltramond::batch {

enum class Reading { number, empty, unreadable, tooLarge, tooSmall };

// Reads the trimmed cell text `text` into `value` (when a number).
// tooLarge and tooSmall name a number whose magnitude lies beyond the float
// range, above the largest float or below the smallest one above 0.
Reading readNumber(std::string_view text, float& value);

}  // namespace veltramond::batch
