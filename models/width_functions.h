// Functions of a normalised strip width x = w/h (x > 0) shared by the
// static model: the width function of the air line, the air-line impedance,
// and the filling factor of the open line.
#pragma once

namespace veltramond {

// Exponent s = -(30.666/x)^0.7528 of the width function.
float widthExponent(float x);

// Width function F from its exponent s: 6 + (2 pi - 6) exp(s), exactly 6
// once s is below -44 (narrow strips).
float widthFunction(float s);

// Impedance of the zero-thickness strip in air at width x, given F(x).
float airLineImpedance(float x, float fx);

// The substrate's factor b = -0.564 ((er - 0.9)/(er + 3))^0.053 of the
// filling-factor exponent.
float fillingFactorSubstrate(float er);

// Filling factor q of the open line at width x, with b of the substrate.
float fillingFactor(float x, float b);

}  // namespace veltramond
