#include "input/banner.h"

#include <string>

#include "text/output_fields.h"
#include "text/version.h"

namespace veltramond {

void showBanner(Console& con, const RunDate& date) {
  con.line("");
  con.line("");
  con.line(std::string("           ") + kOwner);
  con.line("             RF/Microwave Computer-Aided Engineering Design Software.");
  con.line(std::string("                 Program: VELTRAMOND (v. ") + kVersion + ")     Date " +
           intField(date.month, 2) + "/" + intField(date.day, 2) + "/" + intField(date.year, 4));
}

}  // namespace veltramond
