// The two quasi-TEM modes of a coupled pair: the even mode (both strips at
// the same potential) and the odd mode (opposite potentials).
#pragma once

namespace veltramond {

struct ModeLine {
  float impedanceOhm = 0;  // characteristic impedance of the mode
  float effectiveEr = 0;   // effective dielectric constant of the mode
};

struct PairModes {
  ModeLine even;
  ModeLine odd;
};

}  // namespace veltramond
