#include "batch/length_units.h"

#include <charconv>
#include <cmath>
#include <string>

#include "batch/shortest_float.h"
#include "models/physical_constants.h"

namespace veltramond::batch {

namespace {

constexpr float milsPerInch = 1000.0f;

// The unit in inches' multiples: 1 for inch itself.
float unitsPerInch(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::mil:
      return milsPerInch;
    case LengthUnit::mm:
      return mmPerInch;
    case LengthUnit::inch:
      break;
  }
  return 1.0f;
}

}  // namespace

std::optional<LengthUnit> lengthUnitNamed(std::string_view name) {
  if (name == "inch") return LengthUnit::inch;
  if (name == "mil") return LengthUnit::mil;
  if (name == "mm") return LengthUnit::mm;
  return std::nullopt;
}

std::string_view unitSuffix(LengthUnit unit) {
  switch (unit) {
    case LengthUnit::mil:
      return "mil";
    case LengthUnit::mm:
      return "mm";
    case LengthUnit::inch:
      break;
  }
  return "in";
}

std::string_view unitWord(LengthUnit unit) {
  return unit == LengthUnit::inch ? "inch" : unitSuffix(unit);
}

// In inches the factor is 1, and every conversion gives back its value.
float toInches(float length, LengthUnit unit) {
  return length / unitsPerInch(unit);
}

float fromInches(float inches, LengthUnit unit) {
  return inches * unitsPerInch(unit);
}

namespace {

// The float as its shortest decimal reads in double precision.
double decimalOf(float value) {
  const std::string text = shortest(value);
  double decimal = 0.0;
  std::from_chars(text.data(), text.data() + text.size(), decimal);
  return decimal;
}

}  // namespace

// The decimal product, rounded once to float: 0.0014 inch in mm is 0.03556
// (the float nearest 0.0014 times 25.4), where the single-precision product
// of the two floats is 0.035559997.
float shownLength(float inches, LengthUnit unit) {
  if (unit == LengthUnit::inch || !std::isfinite(inches)) return inches;
  return static_cast<float>(decimalOf(inches) * decimalOf(unitsPerInch(unit)));
}

float perUnit(float perInch, LengthUnit unit) {
  return perInch / unitsPerInch(unit);
}

std::string lengthText(float inches, LengthUnit unit) {
  return messageNumber(shownLength(inches, unit)) + " " + std::string(unitWord(unit));
}

}  // namespace veltramond::batch
