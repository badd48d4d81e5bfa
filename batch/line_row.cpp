#include "batch/line_row.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "batch/shortest_float.h"

namespace veltramond::batch {

namespace {

// The dialog's limits, inch and ohm.
constexpr float smallestH1 = 0.001f;      // h1 must lie above it
constexpr float smallestWidth = 0.0009f;  // w must lie above it
constexpr float smallestZ = 5.0f;         // z must be at least this
constexpr float smallestEr = 1.0f;

// Defaults: a 1-ounce copper strip of 5 micro-inches roughness, a lossless
// substrate.
constexpr float defaultT = 0.0014f;
constexpr float defaultSigma = 58000000.0f;
constexpr float defaultRoughness = 5.0f;
constexpr float defaultTand = 0.0f;

// Height of the stand-in cover of a line without one, in substrate heights:
// above 100 the static model leaves a cover out, above 10 the loss model.
constexpr float noCoverHeights = 1000.0f;

bool isLength(Input input) {
  return input == Input::h1 || input == Input::h2 || input == Input::t || input == Input::w;
}

enum class Reading { number, empty, unreadable, outOfRange };

// The nearest float to the decimal number `text` (an optional sign, digits
// with an optional point, an optional exponent).
Reading readNumber(std::string_view text, float& value) {
  if (text.empty()) return Reading::empty;
  // from_chars takes a minus sign but no plus sign, and no blanks
  const bool plus = text.front() == '+';
  if (plus) text.remove_prefix(1);
  const bool signOk = !text.empty() && (text.front() != '-' || !plus);
  if (!signOk || std::isspace(static_cast<unsigned char>(text.front())) != 0) {
    return Reading::unreadable;
  }
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value, std::chars_format::general);
  if (ec == std::errc::result_out_of_range) return Reading::outOfRange;
  if (ec != std::errc() || ptr != end || !std::isfinite(value)) return Reading::unreadable;
  return Reading::number;
}

class RowReader {
 public:
  RowReader(const CsvRecord& record, const ColumnMap& columns, LengthUnit unit)
      : record_(record), columns_(columns), unit_(unit) {}

  LineRow read() {
    if (record_.cells.size() != columns_.width()) {
      problem(std::to_string(record_.cells.size()) + " cells where the header has " +
              std::to_string(columns_.width()));
      return std::move(row_);
    }
    for (const InputColumn& column : inputColumns()) readInput(column);
    applyDefaults();
    checkLimits();
    return std::move(row_);
  }

 private:
  void problem(const std::string& text) {
    if (!row_.problem.empty()) row_.problem += "; ";
    row_.problem += text;
  }

  void readInput(const InputColumn& column) {
    const auto cell = columns_.cellOf(column.input);
    if (!cell) return;
    const std::string_view text = trimmed(record_.cells[*cell]);
    float value = 0.0f;
    switch (readNumber(text, value)) {
      case Reading::number:
        row_.used[column.input] = isLength(column.input) ? toInches(value, unit_) : value;
        break;
      case Reading::empty:
        break;
      case Reading::unreadable:
        problem(std::string(column.name) + " \"" + std::string(text) + "\" is not a number");
        break;
      case Reading::outOfRange:
        problem(std::string(column.name) + " \"" + std::string(text) +
                "\" is beyond single precision");
        break;
    }
  }

  // The column is there and its cell is not blank (readable or not).
  bool filled(Input input) const {
    const auto cell = columns_.cellOf(input);
    return cell && !trimmed(record_.cells[*cell]).empty();
  }

  // An optional input left out or blank takes its default.
  void fillDefault(Input input, float value) {
    if (!filled(input)) row_.used[input] = value;
  }

  void applyDefaults() {
    RowInputs& u = row_.used;
    fillDefault(Input::t, defaultT);
    fillDefault(Input::tand, defaultTand);
    fillDefault(Input::sigma, defaultSigma);
    fillDefault(Input::roughness, defaultRoughness);
    // a strip without thickness has no conductor loss data
    if (u[Input::t] == 0.0f) {
      u[Input::sigma] = 0.0f;
      u[Input::roughness] = 0.0f;
    }
  }

  void required(Input input, std::string_view name) {
    if (!filled(input)) problem(std::string(name) + " is missing");
  }

  static std::string inches(float value) { return shortestFixed(value) + " inch"; }

  void checkLimits() {
    const RowInputs& u = row_.used;
    required(Input::er, "er");
    required(Input::h1, "h1");
    required(Input::f, "f");
    const bool hasW = filled(Input::w);
    const bool hasZ = filled(Input::z);
    if (hasW && hasZ) problem("both w and z are given: give a width or an impedance");
    if (!hasW && !hasZ) problem("neither w nor z is given");

    if (const auto er = u[Input::er]; er && !(*er >= smallestEr)) {
      problem("er " + shortestFixed(*er) + " is below 1");
    }
    const auto h1 = u[Input::h1];
    if (h1 && !(*h1 > smallestH1)) problem("h1 " + inches(*h1) + " is not above 0.001 inch");
    if (const auto h2 = u[Input::h2]; h2 && h1 && !(*h2 >= *h1)) {
      problem("h2 " + inches(*h2) + " is below h1 " + inches(*h1));
    }
    // the typed thickness of the dialog; its default is taken unchecked,
    // as the dialog's thickness menu takes it
    if (const auto t = u[Input::t]; t && filled(Input::t)) {
      if (*t < 0.0f) problem("t " + inches(*t) + " is negative");
      if (h1 && *t > *h1) problem("t " + inches(*t) + " is above h1 " + inches(*h1));
    }
    if (const auto w = u[Input::w]; w && !(*w > smallestWidth)) {
      problem("w " + inches(*w) + " is not above 0.0009 inch");
    }
    if (const auto z = u[Input::z]; z && !(*z >= smallestZ)) {
      problem("z " + shortestFixed(*z) + " ohm is below 5 ohm");
    }
    if (const auto f = u[Input::f]; f && *f < 0.0f)
      problem("f " + shortestFixed(*f) + " GHz is negative");
    if (const auto tand = u[Input::tand]; tand && *tand < 0.0f) {
      problem("tand " + shortestFixed(*tand) + " is negative");
    }
    if (u[Input::t] != 0.0f) {
      if (const auto sigma = u[Input::sigma]; sigma && !(*sigma > 0.0f)) {
        problem("sigma " + shortestFixed(*sigma) + " S/m is not above 0");
      }
      if (const auto rough = u[Input::roughness]; rough && *rough < 0.0f) {
        problem("roughness " + shortestFixed(*rough) + " micro-inch is negative");
      }
    }
  }

  const CsvRecord& record_;
  const ColumnMap& columns_;
  LengthUnit unit_;
  LineRow row_;
};

}  // namespace

bool isBlankRecord(const CsvRecord& record) {
  for (const std::string& cell : record.cells) {
    if (!trimmed(cell).empty()) return false;
  }
  return true;
}

LineRow readLineRow(const CsvRecord& record, const ColumnMap& columns, LengthUnit unit) {
  return RowReader(record, columns, unit).read();
}

LineDesign lineDesignOf(const RowInputs& used) {
  LineDesign line;
  line.er = used[Input::er].value_or(0.0f);
  line.h1 = used[Input::h1].value_or(0.0f);
  line.h2 = used[Input::h2] ? *used[Input::h2] : noCoverHeights * line.h1;
  line.t = used[Input::t].value_or(0.0f);
  line.lossTangent = used[Input::tand].value_or(0.0f);
  line.conductivitySPerM = used[Input::sigma].value_or(0.0f);
  // micro-inches to inches, then inches to metres, as the dialog converts
  const float srInches = used[Input::roughness].value_or(0.0f) * 0.000001f;
  line.roughnessM = srInches * 2.54f / 100.0f;
  return line;
}

}  // namespace veltramond::batch
