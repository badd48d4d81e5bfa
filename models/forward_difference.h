// The forward difference through which the loss model and the sensitivity
// analysis take the slope of an impedance: the dimension x is enlarged to
// xp = widen x, and the impedance moves from z0 to z.
#pragma once

namespace veltramond {

// The relative step of the enlarged dimension.
inline constexpr float widen = 1.001f;

// (z - z0) x / z0: the change of the impedance relative to z0, times the
// dimension's entry value x.
inline float scaledChange(float z, float z0, float x) {
  return (z - z0) * x / z0;
}

// The relative change of the impedance over the relative change of the
// dimension.
inline float relativeSlope(float z, float z0, float x, float xp) {
  return scaledChange(z, z0, x) / (xp - x);
}

}  // namespace veltramond
