#include "web/glibc_float_math.h"

#include <bit>
#include <cmath>
#include <cstdint>

namespace veltramond::web {

namespace {

std::uint32_t bitsOf(float x) {
  return std::bit_cast<std::uint32_t>(x);
}
float floatOf(std::uint32_t bits) {
  return std::bit_cast<float>(bits);
}

// ---- expf and powf: 2^(k/32) from a table, a cubic for 2^r ----

// 2^(i/32) as bits, less i << 47, so that adding k << 47 scales by 2^(k/32).
constexpr std::uint64_t twoToTheIth[32] = {
    0x3ff0000000000000, 0x3fefd9b0d3158574, 0x3fefb5586cf9890f, 0x3fef9301d0125b51,
    0x3fef72b83c7d517b, 0x3fef54873168b9aa, 0x3fef387a6e756238, 0x3fef1e9df51fdee1,
    0x3fef06fe0a31b715, 0x3feef1a7373aa9cb, 0x3feedea64c123422, 0x3feece086061892d,
    0x3feebfdad5362a27, 0x3feeb42b569d4f82, 0x3feeab07dd485429, 0x3feea47eb03a5585,
    0x3feea09e667f3bcd, 0x3fee9f75e8ec5f74, 0x3feea11473eb0187, 0x3feea589994cce13,
    0x3feeace5422aa0db, 0x3feeb737b0cdc5e5, 0x3feec49182a3f090, 0x3feed503b23e255d,
    0x3feee89f995ad3ad, 0x3feeff76f2fb5e47, 0x3fef199bdd85529c, 0x3fef3720dcef9069,
    0x3fef5818dcfba487, 0x3fef7c97337b9b5f, 0x3fefa4afa2a490da, 0x3fefd0765b6e4540};
constexpr int tableBits = 5;
constexpr double tableSize = 32.0;
// 2^r ~ 1 + r (c2 + r (c1 + r c0)) for |r| <= 1/64
constexpr double exp2Cubic[3] = {0x1.c6af84b912394p-5, 0x1.ebfce50fac4f3p-3, 0x1.62e42ff0c52d6p-1};
// adding it rounds a double to a whole number, which its low bits then hold
constexpr double roundingShift = 0x1.8p+52;

// s (c0 r^3 + c1 r^2 + c2 r + 1), every product fused with its sum, with
// s = 2^(k/32) and k's sign bias added to the exponent bits.
float scaledExp2(double r, std::uint64_t k, std::uint64_t signBias, const double* cubic) {
  const std::uint64_t bits = twoToTheIth[k % 32] + ((k + signBias) << (52 - tableBits));
  const double s = std::bit_cast<double>(bits);
  const double upper = std::fma(cubic[0], r, cubic[1]);
  const double r2 = r * r;
  double y = std::fma(cubic[2], r, 1.0);
  y = std::fma(upper, r2, y);
  return static_cast<float>(y * s);
}

// log2(x) for the bits of a positive normal (or normalised) float: a table
// of 16 subintervals and a quintic of z/c - 1.
struct LogTableEntry {
  double invc;
  double logc;
};
constexpr LogTableEntry log2Table[16] = {
    {0x1.661ec79f8f3bep+0, -0x1.efec65b963019p-2}, {0x1.571ed4aaf883dp+0, -0x1.b0b6832d4fca4p-2},
    {0x1.49539f0f010bp+0, -0x1.7418b0a1fb77bp-2},  {0x1.3c995b0b80385p+0, -0x1.39de91a6dcf7bp-2},
    {0x1.30d190c8864a5p+0, -0x1.01d9bf3f2b631p-2}, {0x1.25e227b0b8eap+0, -0x1.97c1d1b3b7afp-3},
    {0x1.1bb4a4a1a343fp+0, -0x1.2f9e393af3c9fp-3}, {0x1.12358f08ae5bap+0, -0x1.960cbbf788d5cp-4},
    {0x1.0953f419900a7p+0, -0x1.a6f9db6475fcep-5}, {0x1p+0, 0x0p+0},
    {0x1.e608cfd9a47acp-1, 0x1.338ca9f24f53dp-4},  {0x1.ca4b31f026aap-1, 0x1.476a9543891bap-3},
    {0x1.b2036576afce6p-1, 0x1.e840b4ac4e4d2p-3},  {0x1.9c2d163a1aa2dp-1, 0x1.40645f0c6651cp-2},
    {0x1.886e6037841edp-1, 0x1.88e9c2c1b9ff8p-2},  {0x1.767dcf5534862p-1, 0x1.ce0a44eb17bccp-2}};
constexpr double log2Quintic[5] = {0x1.27616c9496e0bp-2, -0x1.71969a075c67ap-2,
                                   0x1.ec70a6ca7baddp-2, -0x1.7154748bef6c8p-1,
                                   0x1.71547652ab82bp0};

double log2OfBits(std::uint32_t ix) {
  constexpr std::uint32_t offset = 0x3f330000;  // z lies in [offset, 2 offset)
  const std::uint32_t shifted = ix - offset;
  const int i = static_cast<int>((shifted >> (23 - 4)) % 16);
  const std::uint32_t top = shifted & 0xff800000;
  const int k = static_cast<std::int32_t>(top) >> 23;
  const double z = static_cast<double>(floatOf(ix - top));
  const LogTableEntry& c = log2Table[i];
  const double r = std::fma(z, c.invc, -1.0);
  const double y0 = c.logc + static_cast<double>(k);
  const double r2 = r * r;
  double y = std::fma(log2Quintic[0], r, log2Quintic[1]);
  const double p = std::fma(log2Quintic[2], r, log2Quintic[3]);
  const double r4 = r2 * r2;
  double q = std::fma(log2Quintic[4], r, y0);
  q = std::fma(p, r2, q);
  y = std::fma(y, r4, q);
  return y;
}

// 0 when the bits of a nonzero finite float are no whole number, 1 when
// odd, 2 when even.
int wholeKind(std::uint32_t iy) {
  const int e = static_cast<int>(iy >> 23 & 0xff);
  if (e < 0x7f) return 0;
  if (e > 0x7f + 23) return 2;
  if ((iy & ((1u << (0x7f + 23 - e)) - 1)) != 0) return 0;
  if ((iy & (1u << (0x7f + 23 - e))) != 0) return 1;
  return 2;
}

// 0, an infinity or not a number
bool zeroInfNan(std::uint32_t bits) {
  return 2 * bits - 1 >= 2u * 0x7f800000 - 1;
}

// ---- the Sun single-precision routines ----

constexpr float ln2Hi = 6.9313812256e-01f;  // 0x3f317180
constexpr float ln2Lo = 9.0580006145e-06f;  // 0x3717f7d1

}  // namespace

float glibcExpf(float x) {
  const std::uint32_t abstop = bitsOf(x) >> 20 & 0x7ff;
  if (abstop >= (bitsOf(88.0f) >> 20)) {
    if (x == -INFINITY) return 0.0f;
    if (abstop >= (bitsOf(INFINITY) >> 20)) return x + x;
    if (x > 0x1.62e42ep6f) return INFINITY;  // overflow
    if (x < -0x1.9fe368p6f) return 0.0f;     // underflow
  }
  constexpr double invLn2Scaled = 0x1.71547652b82fep+0 * tableSize;
  constexpr double cubicScaled[3] = {exp2Cubic[0] / tableSize / tableSize / tableSize,
                                     exp2Cubic[1] / tableSize / tableSize,
                                     exp2Cubic[2] / tableSize};
  const auto xd = static_cast<double>(x);
  // x 32/ln2 = k + r: the product enters both sums unrounded
  double kd = std::fma(invLn2Scaled, xd, roundingShift);
  const std::uint64_t k = std::bit_cast<std::uint64_t>(kd);
  kd -= roundingShift;
  const double r = std::fma(invLn2Scaled, xd, -kd);
  return scaledExp2(r, k, 0, cubicScaled);
}

float glibcPowf(float x, float y) {
  std::uint32_t ix = bitsOf(x);
  const std::uint32_t iy = bitsOf(y);
  std::uint64_t signBias = 0;
  if (ix - 0x00800000 >= 0x7f800000 - 0x00800000 || zeroInfNan(iy)) {
    if (zeroInfNan(iy)) {
      if (2 * iy == 0 || ix == 0x3f800000) return 1.0f;
      if (2 * ix > 2u * 0x7f800000 || 2 * iy > 2u * 0x7f800000) return x + y;
      if (2 * ix == 2 * 0x3f800000) return 1.0f;
      // |x| < 1 and y = +inf, or |x| > 1 and y = -inf
      if ((2 * ix < 2 * 0x3f800000) == ((iy & 0x80000000) == 0)) return 0.0f;
      return y * y;
    }
    if (zeroInfNan(ix)) {
      float x2 = x * x;
      if ((ix & 0x80000000) != 0 && wholeKind(iy) == 1) x2 = -x2;
      return (iy & 0x80000000) != 0 ? 1.0f / x2 : x2;
    }
    if ((ix & 0x80000000) != 0) {  // finite x < 0
      const int kind = wholeKind(iy);
      if (kind == 0) return (x - x) / (x - x);  // not a number
      if (kind == 1) signBias = 1u << (tableBits + 11);
      ix &= 0x7fffffff;
    }
    if (ix < 0x00800000) {  // subnormal x, normalised
      ix = bitsOf(floatOf(ix) * 0x1p23f) & 0x7fffffff;
      ix -= 23u << 23;
    }
  }
  const double yLog2x = static_cast<double>(y) * log2OfBits(ix);
  if ((std::bit_cast<std::uint64_t>(yLog2x) >> 47 & 0xffff) >=
      std::bit_cast<std::uint64_t>(126.0) >> 47) {
    if (yLog2x > 0x1.fffffffd1d571p+6) return signBias != 0 ? -INFINITY : INFINITY;
    if (yLog2x <= -150.0) return signBias != 0 ? -0.0f : 0.0f;
  }
  double kd = yLog2x + roundingShift / tableSize;
  const std::uint64_t k = std::bit_cast<std::uint64_t>(kd);
  kd -= roundingShift / tableSize;
  return scaledExp2(yLog2x - kd, k, signBias, exp2Cubic);
}

float glibcLog10f(float x) {
  constexpr float two25 = 3.3554432000e+07f;
  constexpr float invLn10 = 4.3429449201e-01f;
  constexpr float log10Of2Hi = 3.0102920532e-01f;
  constexpr float log10Of2Lo = 7.9034151668e-07f;
  auto hx = static_cast<std::int32_t>(bitsOf(x));
  std::int32_t k = 0;
  if (hx < 0x00800000) {
    if ((hx & 0x7fffffff) == 0) return -INFINITY;
    if (hx < 0) return (x - x) / (x - x);  // not a number
    k -= 25;
    x *= two25;  // subnormal: scaled up
    hx = static_cast<std::int32_t>(bitsOf(x));
  }
  if (hx >= 0x7f800000) return x + x;
  k += (hx >> 23) - 127;
  // x = 2^(k + i) m, with m in [1, 2) for k >= 0 and in [0.5, 1) below
  const std::int32_t i =
      static_cast<std::int32_t>((static_cast<std::uint32_t>(k) & 0x80000000u) >> 31);
  const float m = floatOf(static_cast<std::uint32_t>((hx & 0x007fffff) | ((0x7f - i) << 23)));
  const auto exponent = static_cast<float>(k + i);
  const float low = exponent * log10Of2Lo + invLn10 * std::log(m);
  return low + exponent * log10Of2Hi;
}

float glibcAtanf(float x) {
  constexpr float atanHi[4] = {4.6364760399e-01f, 7.8539812565e-01f, 9.8279368877e-01f,
                               1.5707962513e+00f};
  constexpr float atanLo[4] = {5.0121582440e-09f, 3.7748947079e-08f, 3.4473217170e-08f,
                               7.5497894159e-08f};
  constexpr float odd[6] = {3.3333334327e-01f, 1.4285714924e-01f, 9.0908870101e-02f,
                            6.6610731184e-02f, 4.9768779427e-02f, 1.6285819933e-02f};
  constexpr float even[5] = {-2.0000000298e-01f, -1.1111110449e-01f, -7.6918758452e-02f,
                             -5.8335702866e-02f, -3.6531571299e-02f};
  const auto hx = static_cast<std::int32_t>(bitsOf(x));
  const std::int32_t ix = hx & 0x7fffffff;
  if (ix >= 0x4c000000) {  // |x| >= 2^25
    if (ix > 0x7f800000) return x + x;
    return hx > 0 ? atanHi[3] + atanLo[3] : -atanHi[3] - atanLo[3];
  }
  int id = -1;
  if (ix < 0x3ee00000) {            // |x| < 0.4375
    if (ix < 0x31000000) return x;  // |x| < 2^-29
  } else {
    x = std::fabs(x);
    if (ix < 0x3f300000) {  // 7/16 <= |x| < 11/16: about atan(1/2)
      id = 0;
      x = (2.0f * x - 1.0f) / (2.0f + x);
    } else if (ix < 0x3f980000) {  // about atan(1)
      id = 1;
      x = (x - 1.0f) / (x + 1.0f);
    } else if (ix < 0x401c0000) {  // |x| < 2.4375: about atan(3/2)
      id = 2;
      x = (x - 1.5f) / (1.0f + 1.5f * x);
    } else {  // about atan(infinity)
      id = 3;
      x = -1.0f / x;
    }
  }
  const float z = x * x;
  const float w = z * z;
  const float s1 =
      z * (odd[0] + w * (odd[1] + w * (odd[2] + w * (odd[3] + w * (odd[4] + w * odd[5])))));
  const float s2 = w * (even[0] + w * (even[1] + w * (even[2] + w * (even[3] + w * even[4]))));
  if (id < 0) return x - x * (s1 + s2);
  const float result = atanHi[id] - ((x * (s1 + s2) - atanLo[id]) - x);
  return hx < 0 ? -result : result;
}

float glibcExpm1f(float x) {
  constexpr float invLn2 = 1.4426950216e+00f;
  constexpr float q[5] = {-3.3333335072e-02f, 1.5873016091e-03f, -7.9365076090e-05f,
                          4.0082177293e-06f, -2.0109921195e-07f};
  const std::uint32_t sign = bitsOf(x) & 0x80000000u;
  const std::uint32_t hx = bitsOf(x) & 0x7fffffffu;
  if (hx >= 0x4195b844) {  // |x| >= 27 ln2
    if (hx >= 0x42b17218) {
      if (hx > 0x7f800000) return x + x;
      if (hx == 0x7f800000) return sign == 0 ? x : -1.0f;
      if (x > 8.8721679688e+01f) return INFINITY;  // overflow
    }
    if (sign != 0) return -1.0f;
  }
  int k = 0;
  float c = 0.0f;
  if (hx > 0x3eb17218) {  // |x| > ln2/2: x = k ln2 + (hi - lo)
    float hi = 0.0f;
    float lo = 0.0f;
    if (hx < 0x3F851592) {  // |x| < 3 ln2/2
      hi = sign == 0 ? x - ln2Hi : x + ln2Hi;
      lo = sign == 0 ? ln2Lo : -ln2Lo;
      k = sign == 0 ? 1 : -1;
    } else {
      k = static_cast<int>(invLn2 * x + (sign == 0 ? 0.5f : -0.5f));
      const auto t = static_cast<float>(k);
      hi = x - t * ln2Hi;
      lo = t * ln2Lo;
    }
    x = hi - lo;
    c = (hi - x) - lo;
  } else if (hx < 0x33000000) {  // |x| < 2^-25
    return x;
  }
  const float halfX = 0.5f * x;
  const float hxs = x * halfX;
  const float r1 = 1.0f + hxs * (q[0] + hxs * (q[1] + hxs * (q[2] + hxs * (q[3] + hxs * q[4]))));
  float t = 3.0f - r1 * halfX;
  float e = hxs * ((r1 - t) / (6.0f - x * t));
  if (k == 0) return x - (x * e - hxs);
  e = (x * (e - c) - c);
  e -= hxs;
  if (k == -1) return 0.5f * (x - e) - 0.5f;
  if (k == 1) {
    if (x < -0.25f) return -2.0f * (e - (x + 0.5f));
    return 1.0f + 2.0f * (x - e);
  }
  // adds k to the exponent of y
  const auto scaled = [k](float y) {
    return floatOf(static_cast<std::uint32_t>(static_cast<std::int32_t>(bitsOf(y)) + (k << 23)));
  };
  if (k <= -2 || k > 56) return scaled(1.0f - (e - x)) - 1.0f;
  if (k < 23) {
    t = floatOf(static_cast<std::uint32_t>(0x3f800000 - (0x1000000 >> k)));  // 1 - 2^-k
    return scaled(t - (e - x));
  }
  t = floatOf(static_cast<std::uint32_t>((0x7f - k) << 23));  // 2^-k
  float y = x - (e + t);
  y += 1.0f;
  return scaled(y);
}

float glibcTanhf(float x) {
  const std::int32_t jx = static_cast<std::int32_t>(bitsOf(x));
  const std::int32_t ix = jx & 0x7fffffff;
  if (ix >= 0x7f800000) return jx >= 0 ? 1.0f / x + 1.0f : 1.0f / x - 1.0f;
  float z = 0.0f;
  if (ix < 0x41b00000) {  // |x| < 22
    if (ix == 0) return x;
    if (ix < 0x24000000) return x * (1.0f + x);  // |x| < 2^-55
    if (ix >= 0x3f800000) {                      // |x| >= 1
      const float t = glibcExpm1f(2.0f * std::fabs(x));
      z = 1.0f - 2.0f / (t + 2.0f);
    } else {
      const float t = glibcExpm1f(-2.0f * std::fabs(x));
      z = -t / (t + 2.0f);
    }
  } else {
    z = 1.0f;  // 1 - 1e-30 rounded
  }
  return jx >= 0 ? z : -z;
}

float glibcCoshf(float x) {
  const std::int32_t ix = static_cast<std::int32_t>(bitsOf(x)) & 0x7fffffff;
  if (ix < 0x41b00000) {    // |x| < 22
    if (ix < 0x3eb17218) {  // |x| < ln2/2: 1 + expm1(|x|)^2 / (2 exp(|x|))
      const float t = glibcExpm1f(std::fabs(x));
      const float w = 1.0f + t;
      if (ix < 0x24000000) return w;
      return 1.0f + (t * t) / (w + w);
    }
    const float t = glibcExpf(std::fabs(x));
    return 0.5f * t + 0.5f / t;
  }
  if (ix < 0x42b17180) return 0.5f * glibcExpf(std::fabs(x));
  if (ix <= 0x42b2d4fc) {  // exp(|x|/2)^2 / 2 before it overflows
    const float w = glibcExpf(0.5f * std::fabs(x));
    const float t = 0.5f * w;
    return t * w;
  }
  if (ix >= 0x7f800000) return x * x;
  return INFINITY;  // overflow
}

}  // namespace veltramond::web
