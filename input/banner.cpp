#include "input/banner.h"

#include <string>

#include "text/output_fields.h"

namespace veltramond {

void showBanner(Console& con, const RunDate& date) {
  con.line("");
  con.line("");
  con.line(std::string("           ") + kOwner);
  con.line("             RF/Microwave Computer-Aided Engineering Design Software.");
  con.line("                 Program: VELTRAMOND (v. 1.3)     Date " + intField(date.month, 2) +
           "/" + intField(date.day, 2) + "/" + intField(date.year, 4));
}

}  // namespace veltramond
