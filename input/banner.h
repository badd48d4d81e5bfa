// The start banner of a design: owner, product and the date of the run.
#pragma once

#include "text/console.h"
#include "text/run_date.h"

namespace veltramond {

// The owner line of the banner and of every report header.
inline constexpr const char* kOwner = "Veltramond is made and kept by the Veltramond developers.";

void showBanner(Console& con, const RunDate& date);

}  // namespace veltramond
