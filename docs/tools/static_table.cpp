// Prints the static model's impedance and effective dielectric constant for
// zero-thickness lines given on standard input, one line per case:
//
//   er  w_over_h  cover_gap_over_h
//
// where the cover gap is the height of the top cover above the substrate
// surface in units of the substrate height H, which is exactly what h2/h1
// means to the model. Output, one line per case:
//
//   er  w_over_h  cover_gap_over_h  zo  ef
//
// The substrate height H in inches is the optional argument (default 1); the
// zero-thickness model depends on w/h1 and h2/h1 only, so any H gives the same
// results to rounding.
#include <iomanip>
#include <iostream>
#include <string>

#include "models/static_line.h"

int main(int argc, char** argv) {
  const float h1 = argc > 1 ? std::stof(argv[1]) : 1.0f;
  const float t = 0.0f;
  std::string erText;
  std::string wOverHText;
  std::string coverGapText;
  std::cout << std::setprecision(8);
  while (std::cin >> erText >> wOverHText >> coverGapText) {
    const float er = std::stof(erText);
    const float w = std::stof(wOverHText) * h1;
    veltramond::CrossSection covered;
    covered.substrate.er = er;
    covered.substrate.heightInch = h1;
    covered.coverHeightInch = std::stof(coverGapText) * h1;
    covered.strips = veltramond::rectangularStrips(w, t);
    const veltramond::StaticLine line = veltramond::staticLine(covered);
    std::cout << erText << ' ' << wOverHText << ' ' << coverGapText << ' ' << line.impedanceOhm
              << ' ' << line.effectiveEr << '\n';
  }
  return 0;
}
