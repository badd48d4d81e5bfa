// What the console shows when a synthesis finds no realizable width.
#pragma once

#include "text/console.h"

namespace veltramond {

// The message, on the console only, and the pause that lets the user read
// it: one line is read and discarded.
void reportNoWidth(Console& con);

}  // namespace veltramond
