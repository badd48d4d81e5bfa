// The start banner of a design: owner, product and the date of the run.
#pragma once

#include "driver/console.h"
#include "driver/state.h"

namespace veltramond {

void showBanner(Console& con, const Blk4& date);

}  // namespace veltramond
