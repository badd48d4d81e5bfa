// The length unit of a batch run: lengths are read in it and converted to
// inches once, in single precision, and the lengths and losses of the
// output are given in it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltramond::batch {

enum class LengthUnit { inch, mil, mm };

// The unit named by `name` ("inch", "mil" or "mm"), or none.
std::optional<LengthUnit> lengthUnitNamed(std::string_view name);

// How the output's column names write the unit: "in", "mil" or "mm".
std::string_view unitSuffix(LengthUnit unit);

// How messages write the unit: "inch", "mil" or "mm".
std::string_view unitWord(LengthUnit unit);

// A length read in `unit`, in inches: one single-precision division.
float toInches(float length, LengthUnit unit);

// A length in inches, in `unit`: one single-precision multiplication.
float fromInches(float inches, LengthUnit unit);

// A length in inches as a person writes it in `unit`: the float nearest the
// product of its shortest decimal and the unit's size in inches' terms. For
// the lengths the output echoes in the input's columns (defaults, widths
// and gaps found) and the lengths of messages.
float shownLength(float inches, LengthUnit unit);

// A quantity per inch (a loss in dB per inch), per `unit`: one division.
float perUnit(float perInch, LengthUnit unit);

// A length in inches written in `unit` for a message: "0.0254 mm".
std::string lengthText(float inches, LengthUnit unit);

}  // namespace veltramond::batch
