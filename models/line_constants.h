// Constants shared by the line models.
#pragma once

namespace veltramond {

inline constexpr float eta = 376.73047f;  // wave impedance of free space, ohm
inline constexpr float pi = 3.1415927f;

}  // namespace veltramond
