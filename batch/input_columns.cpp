#include "batch/input_columns.h"

#include <cctype>

#include "batch/far_cover.h"
#include "batch/shortest_float.h"
#include "design/entry_limits.h"
#include "text/printable_text.h"

namespace veltramond::batch {

namespace {

std::string lowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Every column name a header may use, for the message on an unknown one.
std::string knownNames() {
  std::string names(labelColumnName);
  for (const InputColumn& column : inputColumns()) names += ", " + std::string(column.name);
  return names;
}

}  // namespace

const std::array<InputColumn, inputCount>& inputColumns() {
  const auto n = [](float value) { return messageNumber(value); };
  const auto inch = [&n](float value) { return n(value) + " inch"; };
  const std::string atLeastOhm = "at least " + n(entry::smallestImpedanceOhm) + " ohms";
  static const std::array<InputColumn, inputCount> columns = {{
      {Input::er, "er", "",
       "relative dielectric constant of the substrate, at least " + n(entry::smallestEr)},
      {Input::h1, "h1", "length", "substrate height, above " + inch(entry::smallestH1Inch)},
      {Input::h2, "h2", "length",
       "top-cover height, not below h1; empty: no cover; beyond " +
           n(coverFarthestOverHeight(LineSolver::closedForm)) + " h1 (" +
           n(coverFarthestOverHeight(LineSolver::field)) + " h1 with --solver field) none"},
      {Input::t, "t", "length",
       "strip thickness, 0 to h1; default " + inch(entry::defaultThicknessInch) + " (1 ounce)"},
      {Input::w, "w", "length",
       "strip width to analyse, at least " + inch(entry::narrowestMadeWidthInch)},
      {Input::z, "z", "ohm", "impedance to synthesise the width for, " + atLeastOhm},
      {Input::f, "f", "GHz", "frequency of the results and the synthesis, at least 0"},
      {Input::tand, "tand", "",
       "loss tangent of the substrate, 0 to " + n(entry::largestLossTangent) + "; default " +
           n(defaultTand)},
      {Input::sigma, "sigma", "S/m",
       "conductivity of the strip, " + shortest(entry::smallestConductivitySPerM) + " to " +
           shortest(entry::largestConductivitySPerM) + "; default " +
           n(entry::defaultConductivitySPerM)},
      {Input::roughness, "roughness", "micro-inch",
       "RMS surface roughness of the strip, at least 0; default " +
           n(entry::defaultRoughnessMicroInch)},
      {Input::s, "s", "length",
       "gap between the two strips of an edge-coupled pair, at least " +
           inch(entry::narrowestMadeGapInch) +
           "; with w: the pair to analyse, with zdiff: the gap the width is found for"},
      {Input::zdiff, "zdiff", "ohm",
       "differential impedance of a pair to synthesise, " + atLeastOhm +
           ": with w the gap is found, with s the width"},
      {Input::zeven, "zeven", "ohm",
       "even-mode impedance of a pair to synthesise (with zodd, neither w nor s: both are "
       "found), " +
           atLeastOhm},
      {Input::zodd, "zodd", "ohm",
       "odd-mode impedance of a pair to synthesise (with zeven), " + atLeastOhm},
      {Input::wTop, "w_top", "length",
       "top width of a trapezoidal strip (field solver), above 0 and not above w; default w; "
       "not with a width to be found"},
      {Input::maskT, "mask_t", "length",
       "solder mask thickness over the substrate (field solver), at least 0; default 0 when "
       "mask_t_strip is given, else no mask"},
      {Input::maskTStrip, "mask_t_strip", "length",
       "solder mask thickness over the strips' tops and sides (field solver), at least 0; "
       "default mask_t"},
      {Input::maskEr, "mask_er", "",
       "relative dielectric constant of the solder mask, at least " + n(entry::smallestEr) +
           "; default " + n(defaultMaskEr)},
      {Input::maskTand, "mask_tand", "",
       "loss tangent of the solder mask, 0 to " + n(entry::largestLossTangent) + "; default " +
           n(defaultMaskTand)},
  }};
  return columns;
}

ColumnMap::ColumnMap(const std::vector<std::string>& header) : width_(header.size()) {
  for (std::size_t cell = 0; cell < header.size(); ++cell) {
    const std::string name = lowerCase(trimmed(header[cell]));
    if (name.empty()) {
      throw HeaderError("column " + std::to_string(cell + 1) + " of the header has no name");
    }
    std::optional<std::size_t>* at = nullptr;
    if (name == labelColumnName) at = &labelCell_;
    for (const InputColumn& column : inputColumns()) {
      if (column.name == name) at = &cells_[static_cast<std::size_t>(column.input)];
    }
    if (at == nullptr) {
      throw HeaderError("unknown column \"" + printableUtf8(trimmed(header[cell])) +
                        "\" (the columns are " + knownNames() + ")");
    }
    if (at->has_value()) throw HeaderError("column \"" + printableUtf8(name) + "\" appears twice");
    *at = cell;
  }
  if (!cellOf(Input::w) && !cellOf(Input::z) && !cellOf(Input::zdiff) && !cellOf(Input::zeven) &&
      !cellOf(Input::zodd)) {
    throw HeaderError(
        "neither a w column (widths to analyse) nor a z column (impedances to "
        "synthesise) nor a pair's zdiff, zeven or zodd column");
  }
}

bool ColumnMap::hasPairColumns() const {
  for (Input input : pairInputs) {
    if (cellOf(input)) return true;
  }
  return false;
}

bool ColumnMap::hasBuiltColumns() const {
  for (Input input : builtInputs) {
    if (cellOf(input)) return true;
  }
  return false;
}

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace veltramond::batch
