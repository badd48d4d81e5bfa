// The table of coupled pairs written by pair_models.py: static, dispersive
// and loss results of both modes.
#pragma once

#include <cstddef>

#include "models/pair_geometry.h"
#include "tests/models/reference/reference_table.h"

namespace veltramond::reference {

inline const Table& pairModels() {
  static const Table table("models/reference/pair_models.csv");
  return table;
}

inline PairStackup pairStackup(const Table& table, std::size_t row) {
  PairStackup s;
  s.er = table.input(row, "er");
  s.heightInch = table.input(row, "h");
  s.thicknessInch = table.input(row, "t");
  s.lossTangent = table.input(row, "tand");
  s.conductivitySiemensPerMetre = table.input(row, "cond");
  s.roughnessMetre = table.input(row, "rough");
  return s;
}

inline PairStrips pairStrips(const Table& table, std::size_t row) {
  return {table.input(row, "w"), table.input(row, "s")};
}

}  // namespace veltramond::reference
