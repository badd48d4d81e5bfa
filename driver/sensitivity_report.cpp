// Placeholder until the routine is built.
#include "driver/report_procedures.h"

namespace veltramond {

void sensitivityReport(State&, Console&, ReportValues&) {}

}  // namespace veltramond
