#include "batch/line_row.h"

#include <string_view>
#include <utility>

#include "batch/cell_number.h"
#include "batch/shortest_float.h"
#include "design/entry_limits.h"
#include "text/printable_text.h"

namespace veltramond::batch {

namespace {

constexpr const char* useFieldSolver = "; --solver field solves it";

bool isLength(Input input) {
  return input == Input::h1 || input == Input::h2 || input == Input::t || input == Input::w ||
         input == Input::s || input == Input::wTop || input == Input::maskT ||
         input == Input::maskTStrip;
}

class RowReader {
 public:
  RowReader(const CsvRecord& record, const ColumnMap& columns, LengthUnit unit, LineSolver solver)
      : record_(record), columns_(columns), unit_(unit), solver_(solver) {}

  LineRow read() {
    const bool whole = record_.cells.size() == columns_.width();
    if (!whole) {
      problem(std::to_string(record_.cells.size()) + " cells where the header has " +
              std::to_string(columns_.width()));
    }
    for (const InputColumn& column : inputColumns()) readInput(column);
    for (Input input : pairInputs) row_.pair = row_.pair || filled(input);
    // a row of another width shows the inputs it has, and is not completed
    if (!whole) return std::move(row_);
    applyDefaults();
    checkLimits();
    return std::move(row_);
  }

 private:
  void problem(const std::string& text) {
    if (!row_.problem.empty()) row_.problem += "; ";
    row_.problem += text;
  }

  // The cell of `input` in this record, if the header has it and the record
  // reaches it.
  std::optional<std::string_view> cellOf(Input input) const {
    const auto cell = columns_.cellOf(input);
    if (!cell || *cell >= record_.cells.size()) return std::nullopt;
    return trimmed(record_.cells[*cell]);
  }

  void readInput(const InputColumn& column) {
    const auto text = cellOf(column.input);
    if (!text) return;
    float value = 0.0f;
    const Reading reading = readNumber(*text, value);
    if (reading == Reading::number) {
      row_.used.set(column.input, isLength(column.input) ? toInches(value, unit_) : value, value);
      return;
    }
    if (reading == Reading::empty) return;
    const std::string quoted = std::string(column.name) + " \"" + printableUtf8(*text) + "\"";
    switch (reading) {
      case Reading::tooLarge:
        problem(quoted + " is too large for single precision");
        break;
      case Reading::tooSmall:
        problem(quoted + " is too small for single precision (it is not 0)");
        break;
      default:
        problem(quoted + " is not a number");
        break;
    }
  }

  // The column is there and its cell is not blank (readable or not).
  bool filled(Input input) const {
    const auto text = cellOf(input);
    return text && !text->empty();
  }

  // An optional input left out or blank takes its default.
  void fillDefault(Input input, float value) {
    if (!filled(input))
      row_.used.set(input, value, isLength(input) ? shownLength(value, unit_) : value);
  }

  // An optional input left out or blank takes the value of `other`, as
  // used and as shown.
  void fillFrom(Input input, Input other) {
    RowInputs& u = row_.used;
    const auto at = [](Input i) { return static_cast<std::size_t>(i); };
    if (filled(input) || !u[other]) return;
    u.values[at(input)] = u.values[at(other)];
    u.shown[at(input)] = u.shown[at(other)];
  }

  bool hasMask() const { return filled(Input::maskT) || filled(Input::maskTStrip); }

  void applyDefaults() {
    RowInputs& u = row_.used;
    fillDefault(Input::t, entry::defaultThicknessInch);
    fillDefault(Input::tand, defaultTand);
    fillDefault(Input::sigma, entry::defaultConductivitySPerM);
    fillDefault(Input::roughness, entry::defaultRoughnessMicroInch);
    fillFrom(Input::wTop, Input::w);
    if (hasMask()) {
      fillDefault(Input::maskT, 0.0f);
      fillFrom(Input::maskTStrip, Input::maskT);
      fillDefault(Input::maskEr, defaultMaskEr);
      fillDefault(Input::maskTand, defaultMaskTand);
    }
    // a strip without thickness has no conductor loss data
    if (u[Input::t] == 0.0f) {
      for (Input metal : {Input::sigma, Input::roughness}) {
        u.values[static_cast<std::size_t>(metal)] = 0.0f;
        u.shown[static_cast<std::size_t>(metal)].reset();
      }
    }
  }

  void required(Input input, std::string_view name) {
    if (!filled(input)) problem(std::string(name) + " is missing");
  }

  // A length input as read, in the run's unit; a limit in inches, as the
  // dialog sets it.
  std::string length(Input input) const {
    return messageNumber(*row_.used.shownValue(input)) + " " + std::string(unitWord(unit_));
  }
  static std::string length(float inches) { return messageNumber(inches) + " inch"; }

  void checkLimits() {
    const RowInputs& u = row_.used;
    required(Input::er, "er");
    required(Input::h1, "h1");
    required(Input::f, "f");
    if (row_.pair) {
      checkPairTargets();
    } else {
      const bool hasW = filled(Input::w);
      const bool hasZ = filled(Input::z);
      if (hasW && hasZ) problem("both w and z are given: give a width or an impedance");
      if (!hasW && !hasZ) problem("neither w nor z is given");
    }

    if (const auto er = u[Input::er]; er && !(*er >= entry::smallestEr)) {
      problem("er " + messageNumber(*er) + " is below 1");
    }
    const auto h1 = u[Input::h1];
    if (h1 && !(*h1 > entry::smallestH1Inch)) {
      problem("h1 " + length(Input::h1) + " is not above " + length(entry::smallestH1Inch));
    }
    if (const auto h2 = u[Input::h2]; h2 && h1 && !(*h2 >= *h1)) {
      problem("h2 " + length(Input::h2) + " is below h1 " + length(Input::h1));
    }
    // the thickness as the dialog checks a typed one, its default too
    if (const auto t = u[Input::t]) {
      const std::string given = filled(Input::t) ? "" : " (the default)";
      if (*t < 0.0f) problem("t " + length(Input::t) + " is negative");
      if (h1 && *t > *h1) {
        problem("t " + length(Input::t) + given + " is above h1 " + length(Input::h1));
      }
    }
    // what a synthesis may return, an analysis takes
    if (const auto w = u[Input::w]; w && !(*w >= entry::narrowestMadeWidthInch)) {
      problem("w " + length(Input::w) + " is below " + length(entry::narrowestMadeWidthInch) +
              " (the narrowest made)");
    }
    if (const auto z = u[Input::z]; z && !(*z >= entry::smallestImpedanceOhm)) {
      problem("z " + messageNumber(*z) + " ohm is below 5 ohm");
    }
    if (const auto s = u[Input::s]; s && !(*s >= entry::narrowestMadeGapInch)) {
      problem("s " + length(Input::s) + " is below " + length(entry::narrowestMadeGapInch) +
              " (the narrowest made)");
    }
    for (const auto& [input, name] :
         {std::pair{Input::zdiff, "zdiff"}, std::pair{Input::zeven, "zeven"},
          std::pair{Input::zodd, "zodd"}}) {
      if (const auto z = u[input]; z && !(*z >= entry::smallestImpedanceOhm)) {
        problem(std::string(name) + " " + messageNumber(*z) + " ohm is below 5 ohm");
      }
    }
    checkBuilt();
    if (const auto f = u[Input::f]; f && *f < 0.0f) {
      problem("f " + messageNumber(*f) + " GHz is negative");
    }
    checkLossTangent(Input::tand, "tand");
    if (u[Input::t] != 0.0f) {
      // the bounds in their shortest form (1e+13), not the float's 13 digits
      if (const auto sigma = u[Input::sigma]; sigma && !(*sigma > 0.0f)) {
        problem("sigma " + messageNumber(*sigma) + " S/m is not above 0");
      } else if (sigma && *sigma < entry::smallestConductivitySPerM) {
        problem("sigma " + shortest(*sigma) + " S/m is below " +
                shortest(entry::smallestConductivitySPerM) + " S/m (the least of any conductor)");
      } else if (sigma && *sigma > entry::largestConductivitySPerM) {
        problem("sigma " + shortest(*sigma) + " S/m is above " +
                shortest(entry::largestConductivitySPerM) + " S/m (the most of any metal)");
      }
      if (const auto rough = u[Input::roughness]; rough && *rough < 0.0f) {
        problem("roughness " + messageNumber(*rough) + " micro-inch is negative");
      }
    }
  }

  // A loss tangent lies from 0 to the most a dielectric has.
  void checkLossTangent(Input input, const char* name) {
    const auto tand = row_.used[input];
    if (!tand) return;
    if (*tand < 0.0f) problem(std::string(name) + " " + messageNumber(*tand) + " is negative");
    if (*tand > entry::largestLossTangent) {
      problem(std::string(name) + " " + messageNumber(*tand) + " is above " +
              messageNumber(entry::largestLossTangent) + " (no dielectric loses more)");
    }
  }

  // The trapezoidal strip and the solder mask, and what the closed forms
  // cannot model.
  void checkBuilt() {
    const RowInputs& u = row_.used;
    if (filled(Input::wTop) && !filled(Input::w)) {
      problem("w_top is given where the width is to be found: give w or leave w_top out");
    }
    const auto w = u[Input::w];
    const auto wTop = u[Input::wTop];
    if (w && wTop && filled(Input::wTop)) {
      if (!(*wTop > 0.0f)) {
        problem("w_top " + length(Input::wTop) + " is not above 0");
      } else if (*wTop > *w) {
        problem("w_top " + length(Input::wTop) + " is above w " + length(Input::w));
      } else if (*wTop < *w && solver_ == LineSolver::closedForm) {
        problem("w_top " + length(Input::wTop) + " is below w " + length(Input::w) +
                ": the closed forms have no model of a trapezoidal strip" + useFieldSolver);
      }
    }
    if (!hasMask()) {
      for (const auto& [input, name] :
           {std::pair{Input::maskEr, "mask_er"}, std::pair{Input::maskTand, "mask_tand"}}) {
        if (filled(input)) problem(std::string(name) + " is given without mask_t or mask_t_strip");
      }
      return;
    }
    bool thick = false;
    for (const auto& [input, name] :
         {std::pair{Input::maskT, "mask_t"}, std::pair{Input::maskTStrip, "mask_t_strip"}}) {
      const auto t = u[input];
      if (!t) continue;
      // a default taken from mask_t is not a fault of its own
      if (*t < 0.0f && filled(input)) {
        problem(std::string(name) + " " + length(input) + " is negative");
      }
      thick = thick || *t > 0.0f;
    }
    if (const auto er = u[Input::maskEr]; er && !(*er >= entry::smallestEr)) {
      problem("mask_er " + messageNumber(*er) + " is below 1");
    }
    checkLossTangent(Input::maskTand, "mask_tand");
    if (thick && solver_ == LineSolver::closedForm) {
      problem(std::string("a solder mask: the closed forms have no model of it") + useFieldSolver);
    }
  }

  // What a pair row asks for: the analysis of w and s, the gap for zdiff
  // and w, the width for zdiff and s, or both for zeven and zodd. Whether
  // zeven lies above zodd is the coupler search's to say.
  void checkPairTargets() {
    const bool hasW = filled(Input::w);
    const bool hasS = filled(Input::s);
    const bool hasDiff = filled(Input::zdiff);
    const bool hasEven = filled(Input::zeven);
    const bool hasOdd = filled(Input::zodd);
    if (filled(Input::z)) {
      problem("z is given with a pair column: a pair's targets are zdiff, or zeven and zodd");
    }
    if (filled(Input::h2) && solver_ == LineSolver::closedForm) {
      problem("h2 is given: a pair is open above (no cover) in the closed forms" +
              std::string(useFieldSolver));
    }
    if (hasDiff && (hasEven || hasOdd)) {
      problem("both zdiff and zeven or zodd are given: give one target");
    } else if (hasDiff) {
      if (hasW && hasS) problem("zdiff with both w and s: give the one that stays");
      if (!hasW && !hasS)
        problem("zdiff without w or s: give w to find the gap, s to find the width");
    } else if (hasEven || hasOdd) {
      if (hasEven != hasOdd) problem(hasEven ? "zeven without zodd" : "zodd without zeven");
      if (hasW || hasS) problem("zeven and zodd with w or s: both are found, give neither");
    } else if (!hasW) {
      problem("s without w or zdiff: give w to analyse the pair, zdiff to find the width");
    }
  }

  const CsvRecord& record_;
  const ColumnMap& columns_;
  LengthUnit unit_;
  LineSolver solver_;
  LineRow row_;
};

}  // namespace

bool isBlankRecord(const CsvRecord& record) {
  for (const std::string& cell : record.cells) {
    if (!trimmed(cell).empty()) return false;
  }
  return true;
}

LineRow readLineRow(const CsvRecord& record, const ColumnMap& columns, LengthUnit unit,
                    LineSolver solver) {
  return RowReader(record, columns, unit, solver).read();
}

CrossSection crossSectionOf(const RowInputs& used) {
  CrossSection line;
  line.substrate.er = used[Input::er].value_or(0.0f);
  line.substrate.lossTangent = used[Input::tand].value_or(0.0f);
  line.substrate.heightInch = used[Input::h1].value_or(0.0f);
  line.coverHeightInch = used[Input::h2];
  line.metal.conductivitySPerM = used[Input::sigma].value_or(0.0f);
  line.metal.roughnessM = entry::roughnessMetres(used[Input::roughness].value_or(0.0f));
  const float w = used[Input::w].value_or(0.0f);
  line.strips = {w, used[Input::wTop].value_or(w), used[Input::t].value_or(0.0f), used[Input::s]};
  if (used[Input::maskT]) {
    line.mask = SolderMask{*used[Input::maskT], used[Input::maskTStrip].value_or(0.0f),
                           used[Input::maskEr].value_or(defaultMaskEr),
                           used[Input::maskTand].value_or(defaultMaskTand)};
  }
  return line;
}

}  // namespace veltramond::batch
