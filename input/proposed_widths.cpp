#include "input/proposed_widths.h"

#include <array>
#include <string>

#include "design/line_analysis.h"
#include "driver/design_line.h"
#include "driver/no_width_message.h"
#include "driver/output_fields.h"

namespace veltramond {
namespace {

struct Proposal {
  float zotemp;
  const char* var;  // the impedance as shown, 3 characters
};

// The high-impedance proposal steps down while the synthesis fails; the
// last one is shown whatever its outcome.
constexpr std::array<Proposal, 5> kHighImpedances = {
    {{100.0f, "100"}, {90.0f, " 90"}, {80.0f, " 80"}, {70.0f, " 70"}, {60.0f, " 60"}}};

std::string proposalLine(const std::string& zo, float w, float ftemp) {
  return "           -For Zo =" + zo + " Ohms, Strip Width =" + fixed(w, 7, 4) +
         " Inches at Fo =" + fixed(ftemp, 7, 3) + " GHz.";
}

// One proposal's synthesis; a failure is shown, and waits for the user,
// before the dialog goes on.
int synthesise(State& st, Console& con, float ftemp, float zotemp, float& w) {
  const int isyne = synthesiseWidth(st.results, designLine(st.blk2), ftemp, zotemp, w);
  if (isyne != 0) reportNoWidth(con);
  return isyne;
}

}  // namespace

void proposedWidths(State& st, Console& con, float fmax) {
  const float ftemp = (fmax + st.blk3.fmin) * 0.5f;
  float w = 0.0f;

  // the outcome of the 20- and 50-ohm syntheses is not tested
  float zotemp = 20.0f;
  synthesise(st, con, ftemp, zotemp, w);
  const float w20 = w;

  float w100 = 0.0f;
  std::string var;
  for (const Proposal& high : kHighImpedances) {
    zotemp = high.zotemp;
    var = high.var;
    const int isyne = synthesise(st, con, ftemp, zotemp, w);
    w100 = w;
    if (isyne == 0) break;
  }

  zotemp = 50.0f;
  synthesise(st, con, ftemp, zotemp, w);
  const float w50 = w;

  con.line("");
  con.line("      Please enter one Strip Width for Frequency Analysis:");
  con.line(proposalLine(" 20", w20, ftemp));
  con.line(proposalLine(" 50", w50, ftemp));
  con.line(proposalLine(var, w100, ftemp));
  con.prompt("           -Enter your Strip Width, Inches= ");
  const float temp = con.readNumber();
  st.blk3.wdef = temp > 0.0009f ? temp : st.blk6.wdefdef;
}

}  // namespace veltramond
