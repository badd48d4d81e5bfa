// The float functions the WebAssembly build links in place of musl's give,
// bit for bit, what the native C library gives (on the x86-64 machines the
// native programs run on). Each one-argument function is compared on every
// 509th float (all exponents, both signs, a spread of last bits), powf on
// the exponents the models use and on a seeded sample.
#include "web/glibc_float_math.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <random>

namespace {

using namespace veltramond::web;

struct OneArgument {
  const char* name;
  float (*native)(float);
  float (*web)(float);
};

bool sameResult(float a, float b) {
  return (std::isnan(a) && std::isnan(b)) ||
         std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

TEST(GlibcFloatMath, OneArgumentFunctionsEqualTheNativeOnes) {
  const OneArgument functions[] = {
      {"expf", [](float x) { return std::exp(x); }, glibcExpf},
      {"log10f", [](float x) { return std::log10(x); }, glibcLog10f},
      {"atanf", [](float x) { return std::atan(x); }, glibcAtanf},
      {"expm1f", [](float x) { return std::expm1(x); }, glibcExpm1f},
      {"tanhf", [](float x) { return std::tanh(x); }, glibcTanhf},
      {"coshf", [](float x) { return std::cosh(x); }, glibcCoshf},
  };
  for (const OneArgument& f : functions) {
    int differences = 0;
    for (std::uint64_t bits = 0; bits < (1ull << 32); bits += 509) {
      const float x = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
      if (!sameResult(f.native(x), f.web(x)) && ++differences <= 3) {
        ADD_FAILURE() << f.name << "(" << std::hexfloat << x << ")";
      }
    }
    EXPECT_EQ(differences, 0) << f.name;
  }
}

TEST(GlibcFloatMath, PowfEqualsTheNativeOne) {
  // the one input of a sample of 5e8 where musl's powf differs
  EXPECT_TRUE(sameResult(std::pow(25388.140625f, 0x1.bee48cp+2f),
                         glibcPowf(25388.140625f, 0x1.bee48cp+2f)));
  const float specials[] = {0.0f,     -0.0f,     1.0f, -1.0f,  2.0f,    -2.0f, 0.5f,   -3.0f,
                            INFINITY, -INFINITY, NAN,  1e-45f, -1e-40f, 1e30f, -1e30f, 1e-30f};
  for (const float x : specials) {
    for (const float y : specials) {
      EXPECT_TRUE(sameResult(std::pow(x, y), glibcPowf(x, y))) << x << " ^ " << y;
    }
  }
  // powers the models raise to, on bases from 1e-4 to 1e4, then any
  const float exponents[] = {4.91f,  0.902f,  5.1f,   0.84f,  0.672f,   1.87f,  1.593f, 4.17f,
                             4.9f,   2.7f,    2.5f,   0.133f, 4.524f,   1.92f,  1.5f,   0.894f,
                             4.29f,  1.9f,    1.536f, 2.2f,   0.368f,   0.479f, 0.595f, 1.5763f,
                             1.424f, 0.946f,  0.55f,  1.629f, 1.376f,   3.215f, 1.092f, 0.194f,
                             2.31f,  -0.387f, 2.43f,  1.154f, 0.7528f,  0.053f, 4.97f,  1.4f,
                             1.674f, 2.745f,  2.136f, 1.097f, 1.15656f, 0.641f};
  std::mt19937 random(22);
  std::uniform_real_distribution<float> logBase(-9.2f, 9.2f);
  int differences = 0;
  for (const float y : exponents) {
    for (int i = 0; i < 20000; ++i) {
      const float x = std::exp(logBase(random));
      differences += !sameResult(std::pow(x, y), glibcPowf(x, y));
    }
  }
  for (int i = 0; i < 1000000; ++i) {
    const float x = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    const float y = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
    differences += !sameResult(std::pow(x, y), glibcPowf(x, y));
  }
  EXPECT_EQ(differences, 0);
}

}  // namespace
