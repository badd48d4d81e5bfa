// Prints both modes of open edge-coupled pairs given on standard input, one
// line per case:
//
//   er  w_over_h  s_over_h  h_inch  f_ghz
//
// with the strip width and the gap in units of the substrate height H, H in
// inches and the frequency in GHz. Output, one line per case:
//
//   er  w_over_h  s_over_h  h_inch  f_ghz  ze  zo  ee  eo  ze_f  zo_f  ee_f  eo_f
//
// the even- and odd-mode impedances (ohm) and effective dielectric constants,
// static and at the frequency. The strip thickness in inches is the optional
// argument (default 0, strips without thickness).
#include <iomanip>
#include <iostream>
#include <string>

#include "models/pair_analysis.h"

int main(int argc, char** argv) {
  const float t = argc > 1 ? std::stof(argv[1]) : 0.0f;
  std::string erText;
  std::string wOverHText;
  std::string sOverHText;
  std::string hText;
  std::string fText;
  std::cout << std::setprecision(8);
  while (std::cin >> erText >> wOverHText >> sOverHText >> hText >> fText) {
    const float h = std::stof(hText);
    veltramond::CrossSection pair;
    pair.substrate.er = std::stof(erText);
    pair.substrate.heightInch = h;
    pair.strips =
        veltramond::rectangularStrips(std::stof(wOverHText) * h, t, std::stof(sOverHText) * h);
    const float f = std::stof(fText);
    const veltramond::PairModes statics = veltramond::pairModesAt(pair, 0.0f);
    const veltramond::PairModes dispersive = veltramond::pairModesAt(pair, f);
    std::cout << erText << ' ' << wOverHText << ' ' << sOverHText << ' ' << hText << ' ' << fText
              << ' ' << statics.even.impedanceOhm << ' ' << statics.odd.impedanceOhm << ' '
              << statics.even.effectiveEr << ' ' << statics.odd.effectiveEr << ' '
              << dispersive.even.impedanceOhm << ' ' << dispersive.odd.impedanceOhm << ' '
              << dispersive.even.effectiveEr << ' ' << dispersive.odd.effectiveEr << '\n';
  }
  return 0;
}
