// The number of steps of a sweep from its range and step.
#pragma once

namespace veltramond {

// The whole part of (max - min) * (1 / step) + 0.0001, the product and sum
// formed in higher precision and rounded once to single precision; the small
// addend lets a step that divides the range end on its upper end. A count
// beyond the integer range (or a quotient that is not a number) gives 0, a
// table of one row at the minimum.
int stepCount(float max, float min, float step);

}  // namespace veltramond
