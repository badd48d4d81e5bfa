// The version of the programs, as the banner, every report header and
// veltramond-batch --version show it.
#pragma once

namespace veltramond {

inline constexpr const char* kVersion = "1.3";

}  // namespace veltramond
