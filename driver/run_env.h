// What a run takes from its surroundings: the working directory that file
// names are relative to, and the local date and time read at the start.
#pragma once

#include <filesystem>

#include "driver/state.h"

namespace veltramond {

struct RunEnv {
  std::filesystem::path dir;  // working directory of the run
  Blk4 clock;                 // local date and time of the start of the run
};

}  // namespace veltramond
