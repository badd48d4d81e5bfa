// The table of coupled pairs written by pair_models.py: static, dispersive
// and loss results of both modes.
#pragma once

#include <cstddef>

#include "models/cross_section.h"
#include "tests/models/reference/reference_table.h"

namespace veltramond::reference {

inline const Table& pairModels() {
  static const Table table("models/reference/pair_models.csv");
  return table;
}

inline CrossSection pair(const Table& table, std::size_t row) {
  CrossSection p;
  p.substrate.er = table.input(row, "er");
  p.substrate.heightInch = table.input(row, "h");
  p.substrate.lossTangent = table.input(row, "tand");
  p.metal.conductivitySPerM = table.input(row, "cond");
  p.metal.roughnessM = table.input(row, "rough");
  p.strips = rectangularStrips(table.input(row, "w"), table.input(row, "t"), table.input(row, "s"));
  return p;
}

}  // namespace veltramond::reference
