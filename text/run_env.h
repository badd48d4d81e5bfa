// What a run takes from its surroundings: the working directory that file
// names are relative to, and the local date and time read at the start.
#pragma once

#include <filesystem>

#include "text/run_date.h"

namespace veltramond {

struct RunEnv {
  std::filesystem::path dir;  // working directory of the run
  RunDate clock;              // local date and time of the start of the run
};

}  // namespace veltramond
