// The forms that Kirschning and Jansen's dispersion of the single strip and
// of the coupled pair's modes share: each model feeds them its own terms.
#pragma once

#include <cmath>

namespace veltramond {

// The dispersion function F = p1 p2 x^1.5763 of an effective dielectric
// constant, with x the frequency term: (0.1844 + p3 p4) fn for the single
// strip; the pair's modes add their own factors to it.
inline float dispersionFunction(float p1, float p2, float frequencyTerm) {
  return p1 * p2 * std::pow(frequencyTerm, 1.5763f);
}

// The effective dielectric constant at the frequency from its static value
// and the dispersion function F: er - (er - ee(0))/(1 + F).
inline float dispersedEr(float er, float staticEr, float dispersion) {
  return er - (er - staticEr) / (1.0f + dispersion);
}

// The power-current impedance at the frequency (Jansen and Kirschning 1983):
// Z(0) ((0.9408 ee(f)^c - 0.9603)/((0.9408 - d) ee(0)^c - 0.9603))^q.
inline float powerCurrentImpedance(float staticOhm, float staticEr, float erAtFrequency, float c,
                                   float d, float q) {
  const float atFrequency = 0.9408f * std::pow(erAtFrequency, c) - 0.9603f;
  const float atZero = (0.9408f - d) * std::pow(staticEr, c) - 0.9603f;
  return staticOhm * std::pow(atFrequency / atZero, q);
}

}  // namespace veltramond
