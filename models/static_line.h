// Static (quasi-TEM) impedance model of a microstrip line.
#pragma once

namespace veltramond {

// The static values of one line at one strip width.
struct StaticLine {
  float effectiveEr = 0;         // static effective dielectric constant
  float widthOverH1 = 0;         // W/H1
  float effectiveWidthInch = 0;  // width widened for the strip thickness
  float impedanceOhm = 0;        // static characteristic impedance
  float airImpedanceOhm = 0;     // impedance with air in place of the substrate
};

// The strip of width w on the substrate (er, h1) under a cover at h2, of
// thickness t; lengths in inches.
StaticLine staticLine(float er, float h1, float h2, float t, float w);

}  // namespace veltramond
