// The WebAssembly build's C library functions that the models call and
// that musl computes with other last bits than the native build's C
// library: defined here, they take the place of musl's in the link.
#include "web/glibc_float_math.h"

extern "C" {

float expf(float x) {
  return veltramond::web::glibcExpf(x);
}
float powf(float x, float y) {
  return veltramond::web::glibcPowf(x, y);
}
float log10f(float x) {
  return veltramond::web::glibcLog10f(x);
}
float atanf(float x) {
  return veltramond::web::glibcAtanf(x);
}
float expm1f(float x) {
  return veltramond::web::glibcExpm1f(x);
}
float tanhf(float x) {
  return veltramond::web::glibcTanhf(x);
}
float coshf(float x) {
  return veltramond::web::glibcCoshf(x);
}

}  // extern "C"
