// Every fixed-point field (width w, decimals d) the program's reports print.
#pragma once

#include <array>

namespace veltramond::testing {

struct FieldSize {
  int w, d;
};

inline constexpr std::array<FieldSize, 13> kProgramFields = {{{5, 1},
                                                              {6, 2},
                                                              {7, 2},
                                                              {7, 3},
                                                              {7, 4},
                                                              {8, 1},
                                                              {8, 2},
                                                              {8, 3},
                                                              {8, 4},
                                                              {8, 5},
                                                              {9, 2},
                                                              {9, 3},
                                                              {9, 4}}};

}  // namespace veltramond::testing
