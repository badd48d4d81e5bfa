// The length unit of a batch input: lengths are converted to inches once,
// in single precision, as they are read.
#pragma once

#include <optional>
#include <string_view>

namespace veltramond::batch {

enum class LengthUnit { inch, mil, mm };

// The unit named by `name` ("inch", "mil" or "mm"), or none.
std::optional<LengthUnit> lengthUnitNamed(std::string_view name);

// A length read in `unit`, in inches: one single-precision division.
float toInches(float length, LengthUnit unit);

}  // namespace veltramond::batch
