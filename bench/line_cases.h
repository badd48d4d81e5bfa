// A fixed spread of lines for the benchmarks: strip widths from 0.001 to
// 1 inch on three substrates, with a 1-ounce strip, a cover 10 substrate
// heights up, copper with 5 micro-inch roughness, at 10 GHz.
#pragma once

#include <cmath>
#include <vector>

#include "models/cross_section.h"

namespace veltramond::bench {

struct LineCase {
  CrossSection line;
  float f;  // GHz
};

struct Substrate {
  const char* name;
  float er, h1, lossTangent;
};

inline const std::vector<Substrate>& substrates() {
  static const std::vector<Substrate> list = {
      {"PTFE Er 2.2 H1 0.010", 2.2f, 0.010f, 0.0009f},
      {"FR-4 Er 4.4 H1 0.0625", 4.4f, 0.0625f, 0.02f},
      {"Alumina Er 9.8 H1 0.025", 9.8f, 0.025f, 0.0001f},
  };
  return list;
}

inline std::vector<LineCase> lineCases() {
  std::vector<LineCase> cases;
  constexpr int kWidths = 256;
  for (const auto& s : substrates()) {
    for (int i = 0; i < kWidths; ++i) {
      const float w = 0.001f * std::pow(1000.0f, static_cast<float>(i) / (kWidths - 1));
      CrossSection line;
      line.substrate = {s.er, s.lossTangent, s.h1};
      line.coverHeightInch = 10.0f * s.h1;
      line.metal = {5.3e7f, 1.27e-7f};
      line.strips = rectangularStrips(w, 0.0014f);
      cases.push_back({line, 10.0f});
    }
  }
  return cases;
}

}  // namespace veltramond::bench
