// The result records of the line models and design procedures: one record
// per routine, holding what its latest call computed.
#pragma once

namespace veltramond {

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

}  // namespace veltramond
