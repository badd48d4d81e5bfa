// The float functions of the models as the native build's C library
// (GNU libc 2.36 on x86-64, with the FMA instructions it selects on the
// machines that have them) computes them, where WebAssembly's C library
// (musl) gives other last bits. Linked into the WebAssembly build in place
// of musl's (web/glibc_float_overrides.cpp), so that the page prints the
// native programs' numbers; tests/web/glibc_float_math_test.cpp compares
// them with the native functions.
//
//   expf, powf  the Arm routines both libraries share; GNU libc's build
//               fuses every product with the sum it feeds (one rounding),
//               musl's does not.
//   log10f, atanf, tanhf, expm1f, coshf
//               GNU libc keeps the Sun (fdlibm) single-precision
//               algorithms, musl has other ones.
// logf and sqrtf agree bit for bit, and atan2f(y, 1) is atanf(y) in both.
#pragma once

namespace veltramond::web {

float glibcExpf(float x);
float glibcPowf(float x, float y);
float glibcLog10f(float x);
float glibcAtanf(float x);
float glibcExpm1f(float x);
float glibcTanhf(float x);
float glibcCoshf(float x);

}  // namespace veltramond::web
