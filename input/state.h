// The design state of one run: the user's selections, the line design, the
// sweep ranges, the date of the run and the defaults read from the defaults
// file. The dialog fills it and the reports read it; one instance lives for
// the whole run and is handed explicitly to every routine that uses it.
#pragma once

#include <string>

#include "text/run_date.h"

namespace veltramond {

// The program function, by its number in the function menu.
enum class ProgramFunction {
  analysis = 1,   // impedance ANALYSIS of given strip widths
  synthesis = 2,  // strip-width SYNTHESIS for given impedances
};

// The report, by its OPTION number, which the reports print. SYNTHESIS
// offers the first two.
enum class ReportOption {
  impedance = 1,    // impedance, dispersion and losses versus width
  sensitivity = 2,  // sensitivities versus width
  frequency = 3,    // one width swept in frequency (ANALYSIS only)
};

// What the next pass of the input routine does.
enum class NextPass {
  first,      // the run's first: the defaults file, then a whole design
  newOption,  // a new option for the same line
  newDesign,  // a new line
  end,        // the defaults file is faulty: the run ends
};

// Selections of the current report.
struct Selections {
  ProgramFunction function = ProgramFunction::synthesis;
  ReportOption option = ReportOption::impedance;  // within the function
  NextPass next = NextPass::first;
  int l = 0;                        // number of steps of the sweep (l + 1 rows)
  float fdef = 0;                   // design frequency, GHz
  int istore = 0;                   // 1 = mirror the report into the storage file
  float resistivityMicroOhmCm = 0;  // as the report shows the conductor
};

// Line geometry and materials.
struct LineEntries {
  float h1 = 0;  // substrate height, inch
  float h2 = 0;  // top-cover height above the substrate, inch
  float er = 0;  // relative dielectric constant
  float t = 0;   // strip thickness, inch
  float lossTangent = 0;
  float conductivitySPerM = 0;
  float roughnessM = 0;         // RMS surface roughness, metres
  float wmin = 0;               // first strip width of the width sweeps, inch
  std::string storageFileName;  // 20 characters blank-padded once loaded
};

// Sweep ranges and report values.
struct Ranges {
  float zmin = 0;                // ohm
  float zstep = 0;               // ohm
  float fmin = 0;                // GHz
  float fstep = 0;               // GHz
  float wdef = 0;                // strip width of the frequency analysis, inch
  float wstep = 0;               // inch
  float roughnessMicroInch = 0;  // RMS surface roughness as chosen
};

// Frequency and impedance fallbacks from the defaults file.
struct RangeDefaults {
  float fdefdef = 0;
  float fmaxdef = 0;
  float fmindef = 0;
  float fstepdef = 0;
  float zmaxdef = 0;
  float zmindef = 0;
  float zstepdef = 0;
};

// Material and strip-width fallbacks from the defaults file.
struct LineDefaults {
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
  Selections selections;
  LineEntries line;
  Ranges ranges;
  RunDate date;
  RangeDefaults rangeDefaults;
  LineDefaults lineDefaults;
};

}  // namespace veltramond
