#include "input/ranges.h"

#include "input/step_count.h"

namespace veltramond {

// Blank or rejected answers take the defaults file's values; an upper end
// below the lower end is raised to it (one row).

void impedanceRange(State& st, Console& con) {
  Ranges& b3 = st.ranges;
  const RangeDefaults& b5 = st.rangeDefaults;
  con.line("");
  con.line("      Please enter range of Impedances for SYNTHESIS :");

  con.prompt("           -Minimum Impedance : Zmin, Ohms = ");
  float temp = con.readNumber();
  b3.zmin = temp >= 5.0f ? temp : b5.zmindef;

  con.prompt("           -Maximum Impedance : Zmax, Ohms = ");
  temp = con.readNumber();
  float zmax = temp >= 5.0f ? temp : b5.zmaxdef;
  if (b3.zmin > zmax) zmax = b3.zmin;

  con.prompt("           -Impedance Step Size:Zstep,Ohms = ");
  temp = con.readNumber();
  b3.zstep = temp > 0.0f ? temp : b5.zstepdef;

  st.selections.l = stepCount(zmax, b3.zmin, b3.zstep);
}

void widthRange(State& st, Console& con) {
  Ranges& b3 = st.ranges;
  const LineDefaults& b6 = st.lineDefaults;
  con.line("");
  con.line("      Please enter range of Strip Widths for Impedance ANALYSIS:");

  con.prompt("           -Minimum Strip Width : Wmin ,Inches = ");
  float temp = con.readNumber();
  st.line.wmin = temp > 0.0009f ? temp : b6.wmindef;

  con.prompt("           -Maximum Strip Width : Wmax ,Inches = ");
  temp = con.readNumber();
  float wmax = temp > 0.0009f ? temp : b6.wmaxdef;
  if (st.line.wmin > wmax) wmax = st.line.wmin;

  con.prompt("           -Strip Width Step Size:Wstep,Inches = ");
  temp = con.readNumber();
  b3.wstep = temp > 0.0f ? temp : b6.wstepdef;

  st.selections.l = stepCount(wmax, st.line.wmin, b3.wstep);
}

float frequencyRange(State& st, Console& con) {
  Ranges& b3 = st.ranges;
  const RangeDefaults& b5 = st.rangeDefaults;
  con.line("");
  con.line("      Please enter Frequency Range for Impedance ANALYSIS:");

  con.prompt("           -Analysis Start Frequency: Fstart, GHz = ");
  float temp = con.readNumber();
  b3.fmin = temp > 0.0f ? temp : b5.fmindef;

  con.prompt("           -Analysis Stop  Frequency: Fstop , GHz = ");
  temp = con.readNumber();
  float fmax = temp > 0.0f ? temp : b5.fmaxdef;
  if (b3.fmin > fmax) fmax = b3.fmin;

  con.prompt("           -Analysis Step  Frequency: Fstep , GHz = ");
  temp = con.readNumber();
  b3.fstep = temp > 0.0f ? temp : b5.fstepdef;

  st.selections.l = stepCount(fmax, b3.fmin, b3.fstep);
  return fmax;
}

}  // namespace veltramond
