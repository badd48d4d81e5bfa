// Exhaustive check of fixed(w,d): every float (both signs of every
// magnitude, subnormals, both infinities and the NaNs) in every field the
// program prints, against the float's exact decimal expansion rounded digit
// by digit (tests/support/decimal_expansion_fixed.h). Prints the number of
// differing fields, the first few of them, and the time taken.
//
//   fixed_check [THREADS] [FIRST_MAGNITUDE LAST_MAGNITUDE]
//
// Magnitudes are float bit patterns without the sign, 0 to 0x7fffffff (the
// default range); each thread takes every THREADS-th one. Takes hours on one
// core: the C library's expansion of a float costs about a microsecond.
#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cfenv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/decimal_expansion_fixed.h"
#include "tests/support/program_fields.h"
#include "text/output_fields.h"

namespace {

using Field = veltramond::testing::FieldSize;
constexpr const auto& kFields = veltramond::testing::kProgramFields;
constexpr int kMostDecimals = 5;

std::atomic<std::uint64_t> differences{0};
std::atomic<std::uint64_t> fieldsChecked{0};
std::mutex reportMutex;
int reported = 0;

void report(float value, int w, int d, const std::string& got, const std::string& want) {
  const std::lock_guard<std::mutex> lock(reportMutex);
  if (reported++ >= 20) return;
  std::printf("difference: bits %08x fixed(%d,%d): got '%s', want '%s'\n",
              std::bit_cast<std::uint32_t>(value), w, d, got.c_str(), want.c_str());
  std::fflush(stdout);
}

void checkField(float value, int w, int d, const std::string& want, std::uint64_t& local) {
  char got[veltramond::kMaxFixedWidth];
  veltramond::writeFixed(got, value, w, d);
  if (want.compare(0, std::string::npos, got, static_cast<std::size_t>(w)) != 0) {
    ++local;
    report(value, w, d, std::string(got, static_cast<std::size_t>(w)), want);
  }
}

// The exact decimal expansion of a finite magnitude cut after its sixth
// decimal, which is all that rounding to at most 5 decimals looks at. The C
// library converts exactly and rounds in the current rounding mode; each
// checking thread sets it toward zero, so "%.6f" writes the first six
// decimals of the expansion, at a fraction of the cost of all 160.
std::string truncatedExpansion(float magnitude) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6f", static_cast<double>(magnitude));
  return buf;
}

// Every 1024th magnitude: the truncated expansion must be the full one of
// exactMagnitude, cut.
std::atomic<std::uint64_t> expansionMismatches{0};

void checkTruncation(float magnitude, const std::string& truncated) {
  const std::string full = veltramond::testing::exactMagnitude(magnitude);
  if (full.compare(0, full.find('.') + 7, truncated) != 0) ++expansionMismatches;
}

// Both signs of one magnitude in every field, from one expansion rounded
// once per number of decimals.
void checkMagnitude(std::uint32_t bits, std::uint64_t& local, std::uint64_t& fields) {
  const float magnitude = std::bit_cast<float>(bits);
  const float negated = std::bit_cast<float>(bits | 0x80000000u);
  if (!std::isfinite(magnitude)) {
    for (const Field& f : kFields) {
      checkField(magnitude, f.w, f.d, veltramond::testing::expansionFixed(magnitude, f.w, f.d),
                 local);
      checkField(negated, f.w, f.d, veltramond::testing::expansionFixed(negated, f.w, f.d), local);
      fields += 2;
    }
    return;
  }
  const std::string exact = truncatedExpansion(magnitude);
  if ((bits & 0x3ffu) == 0) checkTruncation(magnitude, exact);
  std::string whole;
  std::string decimals;
  for (int d = 1; d <= kMostDecimals; ++d) {
    veltramond::testing::roundDecimal(exact, d, whole, decimals);
    const bool wholeIsZero = whole == "0";
    for (const bool negative : {false, true}) {
      // the text of the field rule, sign + whole + "." + decimals, and its
      // form without the zero before the point, in place
      char text[64];  // at most 1 + 39 + 1 + 5 characters
      const std::size_t size = (negative ? 1 : 0) + whole.size() + 1 + decimals.size();
      char* p = text;
      if (negative) *p++ = '-';
      std::memcpy(p, whole.data(), whole.size());
      p += whole.size();
      *p++ = '.';
      std::memcpy(p, decimals.data(), decimals.size());
      for (const Field& f : kFields) {
        if (f.d != d) continue;
        const std::size_t w = static_cast<std::size_t>(f.w);
        char want[veltramond::kMaxFixedWidth];
        if (size <= w) {
          std::memset(want, ' ', w - size);
          std::memcpy(want + (w - size), text, size);
        } else if (wholeIsZero && size - 1 <= w) {  // the zero left out
          std::memset(want, ' ', w - (size - 1));
          char* q = want + (w - (size - 1));
          if (negative) *q++ = '-';
          std::memcpy(q, text + (negative ? 2 : 1), size - (negative ? 2 : 1));
        } else {
          std::memset(want, '*', w);
        }
        char got[veltramond::kMaxFixedWidth];
        const float value = negative ? negated : magnitude;
        veltramond::writeFixed(got, value, f.w, f.d);
        if (std::memcmp(got, want, w) != 0) {
          ++local;
          report(value, f.w, f.d, std::string(got, w), std::string(want, w));
        }
        ++fields;
      }
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  const unsigned threads = argc > 1 ? static_cast<unsigned>(std::strtoul(argv[1], nullptr, 0)) : 1;
  const std::uint64_t first = argc > 3 ? std::strtoull(argv[2], nullptr, 0) : 0;
  const std::uint64_t last = argc > 3 ? std::strtoull(argv[3], nullptr, 0) : 0x7fffffffu;
  const auto start = std::chrono::steady_clock::now();

  std::vector<std::thread> pool;
  for (unsigned k = 0; k < threads; ++k) {
    pool.emplace_back([k, threads, first, last, start] {
      std::fesetround(FE_TOWARDZERO);
      std::uint64_t local = 0;
      std::uint64_t fields = 0;
      for (std::uint64_t bits = first + k; bits <= last; bits += threads) {
        checkMagnitude(static_cast<std::uint32_t>(bits), local, fields);
        if (k == 0 && (bits - first) % (std::uint64_t{1} << 26) == 0 && bits != first) {
          const double s =
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
          std::printf("progress: magnitude %08llx after %.0f s\n",
                      static_cast<unsigned long long>(bits), s);
          std::fflush(stdout);
        }
      }
      differences += local;
      fieldsChecked += fields;
    });
  }
  for (auto& t : pool) t.join();

  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("magnitudes %08llx to %08llx, both signs, %zu fields each: %llu fields checked\n",
              static_cast<unsigned long long>(first), static_cast<unsigned long long>(last),
              kFields.size(), static_cast<unsigned long long>(fieldsChecked.load()));
  std::printf("differences: %llu\n", static_cast<unsigned long long>(differences.load()));
  std::printf("truncated expansions differing from the full one: %llu\n",
              static_cast<unsigned long long>(expansionMismatches.load()));
  std::printf("time: %.0f s with %u thread(s)\n", seconds, threads);
  return differences.load() == 0 && expansionMismatches.load() == 0 ? 0 : 1;
}
