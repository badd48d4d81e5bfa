// The values the driver hands to a report procedure.
#pragma once

namespace veltramond {

struct ReportValues {
  float f = 0;    // report frequency, GHz
  float w = 0;    // report strip width, inch
  float zod = 0;  // target impedance of the current synthesis row, ohm
  int il = 0;     // row index
  int isyne = 0;  // synthesis failure flag: 0 = a width was found
};

}  // namespace veltramond
