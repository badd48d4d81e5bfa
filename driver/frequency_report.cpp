// Placeholder until the routine is built.
#include "driver/report_procedures.h"

namespace veltramond {

void frequencyReport(State&, Console&, ReportValues&) {}

}  // namespace veltramond
