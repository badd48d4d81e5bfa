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
// The line is open above: the cover is placed at 1000 h1, where the static
// model uses its formulas without cover. Perfect conductors: no conductor
// loss is computed, so ad is the only loss of interest here (dB/inch).
#include <iomanip>
#include <iostream>
#include <string>

#include "models/line_evaluation.h"
#include "models/line_losses.h"

int main() {
  const float t = 0.0f;
  const float noConductorLoss = 0.0f;
  const float smooth = 0.0f;
  std::string erText;
  std::string h1Text;
  std::string wOverHText;
  std::string fText;
  std::string tlosText;
  std::cout << std::setprecision(8);
  while (std::cin >> erText >> h1Text >> wOverHText >> fText >> tlosText) {
    const float er = std::stof(erText);
    const float h1 = std::stof(h1Text);
    const float h2 = 1000.0f * h1;
    const float w = std::stof(wOverHText) * h1;
    const float f = std::stof(fText);
    const float tlos = std::stof(tlosText);
    const veltramond::LineEvaluation line = veltramond::evaluateLine(er, f, h1, h2, t, w);
    const veltramond::LineLosses losses = veltramond::lineLosses(
        er, f, h1, h2, noConductorLoss, smooth, t, tlos, w, line.dispersive.effectiveEr);
    std::cout << erText << ' ' << h1Text << ' ' << wOverHText << ' ' << fText << ' ' << tlosText
              << ' ' << line.statics.effectiveEr << ' ' << line.statics.impedanceOhm << ' '
              << line.dispersive.effectiveEr << ' ' << line.dispersive.impedanceOhm << ' '
              << losses.dielectricDbPerInch << '\n';
  }
  return 0;
}
