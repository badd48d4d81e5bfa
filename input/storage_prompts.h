// The storage question that ends every dialog, and the storage file name.
#pragma once

#include "input/state.h"
#include "text/console.h"

namespace veltramond {

// istore = 1 only when the answer rounds to 1; then the file name is asked,
// and a blank name keeps the previous one.
void storagePrompts(State& st, Console& con);

}  // namespace veltramond
