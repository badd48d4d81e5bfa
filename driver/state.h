// The design state of one run: the user's selections, the line design, the
// sweep ranges, the date of the run, the defaults read from the defaults file
// and the latest results of the line models. One instance lives for the whole
// run and is handed explicitly to every routine that reads or writes it.
#pragma once

#include <string>

#include "models/line_results.h"

namespace veltramond {

// Selections of the current report.
struct Blk1 {
  int ifunc = 0;   // 1 = impedance ANALYSIS, 2 = strip-width SYNTHESIS
  int iop = 0;     // option within the function
  int isel = 0;    // next operation: 0 first pass, 1 new option, 2 new design, -1 end
  int l = 0;       // number of steps of the sweep (l + 1 rows)
  float fdef = 0;  // design frequency, GHz
  int istore = 0;  // 1 = mirror the report into the storage file
  float res1 = 0;  // resistivity for the report, micro-ohm cm
};

// Line geometry and materials.
struct Blk2 {
  float h1 = 0;    // substrate height, inch
  float h2 = 0;    // top-cover height above the substrate, inch
  float er = 0;    // relative dielectric constant
  float t = 0;     // strip thickness, inch
  float tlos = 0;  // loss tangent
  float res = 0;   // conductivity, S/m
  float sr = 0;    // RMS surface roughness, m
  float wmin = 0;  // first strip width of the width sweeps, inch
  std::string fn;  // storage file name, 20 characters blank-padded once loaded
};

// Sweep ranges and report values.
struct Blk3 {
  float zmin = 0;   // ohm
  float zstep = 0;  // ohm
  float fmin = 0;   // GHz
  float fstep = 0;  // GHz
  float wdef = 0;   // strip width of the frequency analysis, inch
  float wstep = 0;  // inch
  float sr1 = 0;    // RMS surface roughness as chosen, micro-inch
};

// Local date and time of the start of the run.
struct Blk4 {
  int imon = 0;
  int iday = 0;
  int iyr = 0;
  int ihr = 0;
  int imin = 0;
  int isec = 0;
};

// Frequency and impedance fallbacks from the defaults file.
struct Blk5 {
  float fdefdef = 0;
  float fmaxdef = 0;
  float fmindef = 0;
  float fstepdef = 0;
  float zmaxdef = 0;
  float zmindef = 0;
  float zstepdef = 0;
};

// Material and strip-width fallbacks from the defaults file.
struct Blk6 {
  float erdef = 0;
  float h1def = 0;
  float h2def = 0;
  float tlosdef = 0;
  float wdefdef = 0;
  float wmindef = 0;
  float wmaxdef = 0;
  float wstepdef = 0;
};

struct State {
  Blk1 blk1;
  Blk2 blk2;
  Blk3 blk3;
  Blk4 blk4;
  Blk5 blk5;
  Blk6 blk6;
  Results results;
};

}  // namespace veltramond
