// A design state for report tests: a 0.05-inch substrate of Er 9.8 under a
// cover at 0.5 inch, a 1-ounce copper strip, and a console over strings.
#pragma once

#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "input/state.h"
#include "text/console.h"

namespace veltramond::testing {

// The early ends of a table: the synthesis stop message and the failure
// message of the width synthesis.
inline const std::string kStop1 =
    "       Synthesis of Strip Width: W < 0.0005 inches, which approaches";
inline const std::string kStop2 =
    "       the limit of manufacturing tolerances. Synthesis terminated.";
inline const std::string kFail1 = "      The Impedance requires an unrealizable Strip Width.";
inline const std::string kFail2 =
    "      Strip Width SYNTHESIS calculations terminated by Veltramond.";
// Lines of the parameter block and the column headings.
inline constexpr std::size_t kBlockAndHeadings = 4 + 6;

inline State copperOnAlumina() {
  State st;
  st.line.er = 9.8f;
  st.line.h1 = 0.05f;
  st.line.h2 = 0.5f;
  st.line.t = 0.0014f;
  st.line.lossTangent = 0.001f;
  st.line.conductivitySPerM = 58000000.0f;
  st.selections.resistivityMicroOhmCm = 1000000.0f / (58000000.0f / 100.0f);
  st.ranges.roughnessMicroInch = 5.0f;
  st.line.roughnessM = 5.0f * 0.000001f * 2.54f / 100.0f;
  st.selections.fdef = 10.0f;
  return st;
}

// The lines written, split at CR LF.
inline std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t from = 0;
  for (auto at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", from)) {
    lines.push_back(text.substr(from, at - from));
    from = at + 2;
  }
  if (from < text.size()) lines.push_back(text.substr(from));
  return lines;
}

// What one report procedure wrote, given the typed answers `input`.
struct ReportRun {
  std::string text;                // the console bytes
  std::vector<std::string> lines;  // the same, split into lines
  std::string unread;              // the answers not consumed
};

// Runs a report procedure on `st` with its report value: the frequency of a
// width table, the width of the frequency sweep.
inline ReportRun runReport(void (*procedure)(const State&, Console&, float), const State& st,
                           float reportValue, const std::string& input = "") {
  std::istringstream in(input);
  std::ostringstream out;
  Console con(in, out);
  ReportRun run;
  procedure(st, con, reportValue);
  run.text = out.str();
  run.lines = linesOf(run.text);
  run.unread.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return run;
}

}  // namespace veltramond::testing
