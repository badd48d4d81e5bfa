// The checks a cross-section must pass before it is solved.
#pragma once

#include <optional>

#include "models/cross_section.h"
#include "solver/field_solution.h"

namespace veltramond::solver {

// The first fault found, or none.
std::optional<GeometryFault> findGeometryFault(const CrossSection& section, double frequencyGhz);

}  // namespace veltramond::solver
