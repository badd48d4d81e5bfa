// Strip thickness of a coupled pair as a widening of its strips.
#pragma once

namespace veltramond {

// Normalised widths at which the zero-thickness formulas stand for each mode.
struct ModeWidths {
  float even = 0;
  float odd = 0;
};

// The widths of the even and odd mode for strips of normalised width u,
// gap g (> 0) and thickness T = t/H (0: no widening) on er (er = 1: in air),
// given the single strip's widening du on the same medium.
ModeWidths thickStripWidths(float er, float u, float g, float thicknessOverHeight,
                            float singleWidening);

}  // namespace veltramond
