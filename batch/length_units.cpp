#include "batch/length_units.h"

namespace veltramond::batch {

namespace {

constexpr float milsPerInch = 1000.0f;
constexpr float mmPerInch = 25.4f;

}  // namespace

std::optional<LengthUnit> lengthUnitNamed(std::string_view name) {
  if (name == "inch") return LengthUnit::inch;
  if (name == "mil") return LengthUnit::mil;
  if (name == "mm") return LengthUnit::mm;
  return std::nullopt;
}

float toInches(float length, LengthUnit unit) {
  switch (unit) {
    case LengthUnit::mil:
      return length / milsPerInch;
    case LengthUnit::mm:
      return length / mmPerInch;
    case LengthUnit::inch:
      break;
  }
  return length;
}

}  // namespace veltramond::batch
