// The design state of one run: the user's selections, the line design, the
// sweep ranges, the date of the run, the defaults read from the defaults file
// and the latest results of the line models. One instance lives for the whole
// run and is handed explicitly to every routine that reads or writes it.
#pragma once

#include <string>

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

// Static model results.
struct Msimp1 {
  float ef = 0;    // static effective dielectric constant
  float u = 0;     // W/H1
  float weff = 0;  // effective strip width, inch
  float zo = 0;    // static impedance, ohm
  float zoa = 0;   // impedance with air in place of the substrate, ohm
};

// Dispersion model results.
struct Mszo1 {
  float eff = 0;  // effective dielectric constant at the frequency
  float zof = 0;  // impedance at the frequency, ohm
};

// Loss model results; losses are positive attenuations in dB/inch.
struct Mslos1 {
  float ac = 0;    // conductor loss
  float ad = 0;    // dielectric loss
  float atot = 0;  // total loss
  float qu = 0;    // unloaded Q
  float wl = 0;    // free-space wavelength, inch
  float ar = 0;    // radiation loss
};

// Higher-order-mode cutoffs, GHz.
struct Msmod1 {
  float tec = 0;
  float tmc = 0;
};

// Normalised sensitivities of the dispersive impedance.
struct Mssen1 {
  float szoer = 0;
  float szoh1 = 0;
  float szoh2 = 0;
  float szow = 0;
  float szot = 0;
};

// The latest result of every line model and design procedure. A record
// always describes the latest call of its routine, also calls made from
// inside other routines.
struct Results {
  Msimp1 msimp1;
  Mszo1 mszo1;
  Mslos1 mslos1;
  Msmod1 msmod1;
  Mssen1 mssen1;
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
