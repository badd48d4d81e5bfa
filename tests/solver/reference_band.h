// The band the field solver is held to against a reference field solution:
// the reference's own uncertainty plus this margin (percent), which takes
// what the references leave out (atlc's side walls a few heights away).
#pragma once

namespace veltramond {

inline constexpr double referenceMarginPct = 0.3;

}  // namespace veltramond
