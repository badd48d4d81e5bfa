#include "input/ranges.h"

#include "design/entry_limits.h"
#include "input/step_count.h"

namespace veltramond {

// Blank or rejected answers take the defaults file's values; an upper end
// below the lower end is raised to it (one row).

void impedanceRange(State& st, Console& con) {
  Ranges& ranges = st.ranges;
  const RangeDefaults& defaults = st.rangeDefaults;
  con.line("");
  con.line("      Please enter range of Impedances for SYNTHESIS :");

  con.prompt("           -Minimum Impedance : Zmin, Ohms = ");
  float answer = con.readNumber();
  ranges.zmin = answer >= entry::smallestImpedanceOhm ? answer : defaults.zmindef;

  con.prompt("           -Maximum Impedance : Zmax, Ohms = ");
  answer = con.readNumber();
  float zmax = answer >= entry::smallestImpedanceOhm ? answer : defaults.zmaxdef;
  if (ranges.zmin > zmax) zmax = ranges.zmin;

  con.prompt("           -Impedance Step Size:Zstep,Ohms = ");
  answer = con.readNumber();
  ranges.zstep = answer > 0.0f ? answer : defaults.zstepdef;

  st.selections.l = stepCount(zmax, ranges.zmin, ranges.zstep);
}

void widthRange(State& st, Console& con) {
  Ranges& ranges = st.ranges;
  const LineDefaults& defaults = st.lineDefaults;
  con.line("");
  con.line("      Please enter range of Strip Widths for Impedance ANALYSIS:");

  con.prompt("           -Minimum Strip Width : Wmin ,Inches = ");
  float answer = con.readNumber();
  st.line.wmin = answer > entry::smallestWidthInch ? answer : defaults.wmindef;

  con.prompt("           -Maximum Strip Width : Wmax ,Inches = ");
  answer = con.readNumber();
  float wmax = answer > entry::smallestWidthInch ? answer : defaults.wmaxdef;
  if (st.line.wmin > wmax) wmax = st.line.wmin;

  con.prompt("           -Strip Width Step Size:Wstep,Inches = ");
  answer = con.readNumber();
  ranges.wstep = answer > 0.0f ? answer : defaults.wstepdef;

  st.selections.l = stepCount(wmax, st.line.wmin, ranges.wstep);
}

float frequencyRange(State& st, Console& con) {
  Ranges& ranges = st.ranges;
  const RangeDefaults& defaults = st.rangeDefaults;
  con.line("");
  con.line("      Please enter Frequency Range for Impedance ANALYSIS:");

  con.prompt("           -Analysis Start Frequency: Fstart, GHz = ");
  float answer = con.readNumber();
  ranges.fmin = answer > 0.0f ? answer : defaults.fmindef;

  con.prompt("           -Analysis Stop  Frequency: Fstop , GHz = ");
  answer = con.readNumber();
  float fmax = answer > 0.0f ? answer : defaults.fmaxdef;
  if (ranges.fmin > fmax) fmax = ranges.fmin;

  con.prompt("           -Analysis Step  Frequency: Fstep , GHz = ");
  answer = con.readNumber();
  ranges.fstep = answer > 0.0f ? answer : defaults.fstepdef;

  st.selections.l = stepCount(fmax, ranges.fmin, ranges.fstep);
  return fmax;
}

}  // namespace veltramond
