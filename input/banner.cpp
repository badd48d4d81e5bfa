#include "input/banner.h"

#include <string>

#include "driver/output_fields.h"
#include "driver/report_frame.h"

namespace veltramond {

void showBanner(Console& con, const Blk4& date) {
  con.line("");
  con.line("");
  con.line(std::string("           ") + kOwner);
  con.line("             RF/Microwave Computer-Aided Engineering Design Software.");
  con.line("                 Program: VELTRAMOND (v. 1.3)     Date " + intField(date.imon, 2) +
           "/" + intField(date.iday, 2) + "/" + intField(date.iyr, 4));
}

}  // namespace veltramond
