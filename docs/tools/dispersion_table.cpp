// Prints our line at frequency for open zero-thickness lines given on standard
// input, one line per case:
//
//   er  h1  w_over_h  f  tlos
//
// with the substrate height h1 in inches, the frequency f in GHz and the loss
// tangent tlos. Output, one line per case:
//
//   er  h1  w_over_h  f  tlos  ef  zo  eff  zof  ad
//
// The line is open above. Perfect conductors: no conductor loss is computed,
// so ad is the only loss of interest here (dB/inch).
#include <iomanip>
#include <iostream>
#include <string>

#include "models/line_evaluation.h"
#include "models/line_losses.h"

int main() {
  const float t = 0.0f;
  std::string erText;
  std::string h1Text;
  std::string wOverHText;
  std::string fText;
  std::string tlosText;
  std::cout << std::setprecision(8);
  while (std::cin >> erText >> h1Text >> wOverHText >> fText >> tlosText) {
    const float er = std::stof(erText);
    const float h1 = std::stof(h1Text);
    const float w = std::stof(wOverHText) * h1;
    const float f = std::stof(fText);
    veltramond::CrossSection open;  // perfect conductors: no conductivity
    open.substrate = {er, std::stof(tlosText), h1};
    open.strips = veltramond::rectangularStrips(w, t);
    const veltramond::LineEvaluation line = veltramond::evaluateLine(open, f);
    const veltramond::LineLosses losses =
        veltramond::lineLosses(open, f, line.dispersive.effectiveEr);
    std::cout << erText << ' ' << h1Text << ' ' << wOverHText << ' ' << fText << ' ' << tlosText
              << ' ' << line.statics.effectiveEr << ' ' << line.statics.impedanceOhm << ' '
              << line.dispersive.effectiveEr << ' ' << line.dispersive.impedanceOhm << ' '
              << losses.dielectricDbPerInch << '\n';
  }
  return 0;
}
