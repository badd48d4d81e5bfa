// The strip conductor: thickness, metal and surface roughness.
#pragma once

#include "input/state.h"
#include "text/console.h"

namespace veltramond {

// The thickness menu, then (for a strip of non-zero thickness) the
// conductivity and roughness menus. A strip of zero thickness has no
// conductor data: res, res1, sr and sr1 stay 0.
void conductorMenus(State& st, Console& con);

}  // namespace veltramond
