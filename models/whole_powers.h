// Powers with a whole-number exponent, formed by repeated multiplication in
// single precision (x2 = x*x, x3 = x2*x, x4 = x2*x2, x5 = x3*x2, x6 = x3*x3,
// x7 = x4*x3, x8 = x4*x4, x10 = x5*x5, x12 = x6*x6, x20 = x10*x10), so that
// each power is rounded exactly as the chain of products is.
#pragma once

namespace veltramond {

inline float pow2(float x) {
  return x * x;
}
inline float pow3(float x) {
  return pow2(x) * x;
}
inline float pow4(float x) {
  return pow2(x) * pow2(x);
}
inline float pow5(float x) {
  return pow3(x) * pow2(x);
}
inline float pow6(float x) {
  return pow3(x) * pow3(x);
}
inline float pow7(float x) {
  return pow4(x) * pow3(x);
}
inline float pow8(float x) {
  return pow4(x) * pow4(x);
}
inline float pow10(float x) {
  return pow5(x) * pow5(x);
}
inline float pow12(float x) {
  return pow6(x) * pow6(x);
}
inline float pow20(float x) {
  return pow10(x) * pow10(x);
}

}  // namespace veltramond
