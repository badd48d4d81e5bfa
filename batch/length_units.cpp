#include "batch/length_units.h"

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

float perUnit(float perInch, LengthUnit unit) {
  return perInch / unitsPerInch(unit);
}

std::string lengthText(float inches, LengthUnit unit) {
  return shortestFixed(fromInches(inches, unit)) + " " + std::string(unitWord(unit));
}

}  // namespace veltramond::batch
