// Fuzz target: the record reader and the numeric and text field readers.
//
// The input is a whole console input. It is read record by record, as the
// dialog does, and every record must match the plain oracle of
// reading_oracle.h: the same lines, the same 13- and 20-column cuts, the same
// verdict readable/unreadable and bit for bit the same float. A menu choice
// made from a readable value must be the value rounded half away from zero,
// saturated to the int range.
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "fuzz/reading_oracle.h"
#include "text/answer_reader.h"

namespace {

[[noreturn]] void fail(const char* what, std::string_view line) {
  std::fprintf(stderr, "MISMATCH: %s for line '", what);
  for (unsigned char c : line) {
    if (c >= 0x20 && c < 0x7f) {
      std::fputc(c, stderr);
    } else {
      std::fprintf(stderr, "\\x%02x", c);
    }
  }
  std::fprintf(stderr, "'\n");
  std::abort();
}

std::uint32_t bits(float x) {
  std::uint32_t b = 0;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

// Round half away from zero in double precision, saturated to int.
int expectedChoice(float value) {
  const double rounded = std::round(static_cast<double>(value));
  if (rounded >= 2147483648.0) return INT_MAX;
  if (rounded < -2147483648.0) return INT_MIN;
  return static_cast<int>(rounded);
}

void checkNumber(std::string_view line, const std::string& record) {
  const auto got = veltramond::parseNumericField(record);
  const auto want = fuzzoracle::numericValue(line);
  if (got.has_value() != want.has_value()) {
    fail(got ? "readable, oracle says unreadable" : "unreadable, oracle says readable", line);
  }
  if (!got) return;
  if (bits(*got) != bits(*want)) {
    std::fprintf(stderr, "got %a, want %a\n", static_cast<double>(*got),
                 static_cast<double>(*want));
    fail("value differs", line);
  }
  if (veltramond::menuChoice(*got) != expectedChoice(*got)) fail("menu choice differs", line);
  const float thicknessAnswer = *got + 0.1f;
  if (veltramond::menuChoice(thicknessAnswer) != expectedChoice(thicknessAnswer)) {
    fail("menu choice (+0.1) differs", line);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const auto lines = fuzzoracle::splitLines(bytes);

  // Numeric records, as the dialog's numeric prompts read them.
  std::istringstream numeric(bytes);
  for (const auto& line : lines) {
    const auto record = veltramond::readRecord(numeric, veltramond::kNumericColumns);
    if (!record) fail("record missing", line);
    if (*record != line.substr(0, veltramond::kNumericColumns)) fail("numeric record cut", line);
    checkNumber(line, *record);
  }
  if (veltramond::readRecord(numeric, veltramond::kNumericColumns)) fail("record past end", "");

  // Text records, as the file-name prompt reads them.
  std::istringstream text(bytes);
  for (const auto& line : lines) {
    const auto record = veltramond::readRecord(text, veltramond::kTextColumns);
    if (!record) fail("text record missing", line);
    if (veltramond::parseTextField(*record) != fuzzoracle::textValue(line)) {
      fail("text field differs", line);
    }
  }
  if (veltramond::readRecord(text, veltramond::kTextColumns)) fail("text record past end", "");

  // The whole input as one field, line ends and all (the parser takes any
  // bytes; a line end inside the 13 columns is an unreadable character).
  const auto whole = veltramond::parseNumericField(bytes);
  const auto want = fuzzoracle::numericValue(bytes);
  if (whole.has_value() != want.has_value() || (whole && bits(*whole) != bits(*want))) {
    fail("whole-input field differs", bytes.substr(0, veltramond::kNumericColumns));
  }
  return 0;
}
