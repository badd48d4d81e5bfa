#include "input/dimensional_data.h"

#include "design/entry_limits.h"

namespace veltramond {
namespace {

// H1 and H2, asked again (with a message) while H2 ends up below H1, which
// happens only when the fallback H2 lies below a newly typed H1.
void heights(State& st, Console& con) {
  LineEntries& line = st.line;
  const LineDefaults& defaults = st.lineDefaults;
  for (;;) {
    con.prompt("           -Height of Substrate`s Dielectric: H1, Inches = ");
    float answer = con.readNumber();
    line.h1 = answer > entry::smallestH1Inch ? answer : defaults.h1def;

    con.prompt("           -Top Cover Height above Substrate: H2, Inches = ");
    answer = con.readNumber();
    line.h2 = answer >= line.h1 ? answer : defaults.h2def;

    if (line.h2 >= line.h1) return;
    con.line("");
    con.line("");
    con.line("      ERROR detected: Substrate Thickness: H1, cannot be greater");
    con.line("                      than Top Cover Height: H2.");
    con.line("      Please re-enter H1 and H2 values:");
  }
}

}  // namespace

void dimensionalData(State& st, Console& con) {
  LineEntries& line = st.line;
  const LineDefaults& defaults = st.lineDefaults;

  con.line("");
  con.line("      Please enter the following DIMENSIONAL DATA:");
  heights(st, con);

  con.prompt("           -Relative Dielectric Constant of Substrate:Er = ");
  float answer = con.readNumber();
  line.er = answer >= entry::smallestEr ? answer : defaults.erdef;

  con.prompt("           -Loss Tangent of Dielectric Substrate: DLTAN  = ");
  answer = con.readNumber();
  line.lossTangent = answer > 0.0f ? answer : defaults.tlosdef;
}

}  // namespace veltramond
