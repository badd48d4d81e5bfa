// The dispersion model split at the strip width. The terms that depend only
// on the substrate and the frequency (er, f, h1) are formed once; the model
// at each width takes them from there. dispersiveLine(line, statics, f) is
// dispersiveLine(dispersionTerms(line.substrate, f), statics,
// line.strips.baseWidthInch), bit for bit: the same operations on the same
// floats, only fewer times.
#pragma once

#include "models/cross_section.h"
#include "models/dispersive_line.h"
#include "models/static_line.h"

namespace veltramond {

struct DispersionTerms {
  float er = 0, f = 0, h1 = 0;
  bool dispersive = false;  // neither an air substrate nor zero frequency
  float fhGhzMm = 0;        // frequency-height product fn = f h1 25.4, GHz mm

  // effective dielectric constant
  float p1Slope = 0;      // 0.6315 + 0.525/(1 + 0.157 fn/10)^20, p1 = 0.27488 + p1Slope u
  float p2 = 0;           // 0.33622 (1 - exp(-0.03442 er))
  bool p3Band = false;    // fn at least 0.35
  bool p3Rising = false;  // fn at most 75: p3 takes the factor p3Rise
  float p3Rise = 0;       // 1 - exp(-(fn/38.7)^4.97)
  float p4 = 0;

  // characteristic impedance
  float r7Term = 0;     // 0.3144 exp(-r1) for r1 = 0.03891 er^1.4 at most 30, else 0
  float r4 = 0;         // 0.016 + (0.0514 er)^4.524
  float r5 = 0;         // (fn/28.843)^12 from fn = 0.1 on
  float r8Er = 0;       // er^1.674
  float r8Fn = 0;       // (fn/18.365)^2.745
  float r9Logs = 0;     // log10(r4) + log10(r5)
  float r9Er = 0;       // (er - 1)^6
  float r9Base = 0;     // 1/((1 + 1.2992 r5)(1 + 10 (er - 1)^6))
  float r9BaseLog = 0;  // log10(r9Base)
  float r9Divisor = 0;  // 0.3838 + 0.386 r4
  float r16Base = 0;    // 1 + 0.0503 er er r11, r11 from fn
  float r17Decay = 0;   // exp(-0.026 fn^1.15656 - r15), r15 = 0.707 r10 (fn/12.3)^1.097
};

DispersionTerms dispersionTerms(const Substrate& substrate, float fGhz);

// The factors of the dispersion model that depend on the normalised strip
// width u = w/h1 as well: p1 and p3 of the effective dielectric constant,
// r8 and r17 (the exponent of the power-current impedance) of the
// impedance. Models built on the single strip take them from here.
struct DispersionFactors {
  float p1 = 0;
  float p3 = 0;
  float r8 = 0;
  float r17 = 0;
};

// Only for a dispersive `terms` (neither an air substrate nor zero frequency).
DispersionFactors dispersionFactors(const DispersionTerms& terms, float u);

// The static values of the line of width widthInch carried to the frequency
// of `terms`.
DispersiveLine dispersiveLine(const DispersionTerms& terms, const StaticLine& statics,
                              float widthInch);

}  // namespace veltramond
