#include "input/dimensional_data.h"

namespace veltramond {
namespace {

// H1 and H2, asked again (with a message) while H2 ends up below H1, which
// happens only when the fallback H2 lies below a newly typed H1.
void heights(State& st, Console& con) {
  LineEntries& b2 = st.line;
  const LineDefaults& b6 = st.lineDefaults;
  for (;;) {
    con.prompt("           -Height of Substrate`s Dielectric: H1, Inches = ");
    float temp = con.readNumber();
    b2.h1 = temp > 0.001f ? temp : b6.h1def;

    con.prompt("           -Top Cover Height above Substrate: H2, Inches = ");
    temp = con.readNumber();
    b2.h2 = temp >= b2.h1 ? temp : b6.h2def;

    if (b2.h2 >= b2.h1) return;
    con.line("");
    con.line("");
    con.line("      ERROR detected: Substrate Thickness: H1, cannot be greater");
    con.line("                      than Top Cover Height: H2.");
    con.line("      Please re-enter H1 and H2 values:");
  }
}

}  // namespace

void dimensionalData(State& st, Console& con) {
  LineEntries& b2 = st.line;
  const LineDefaults& b6 = st.lineDefaults;

  con.line("");
  con.line("      Please enter the following DIMENSIONAL DATA:");
  heights(st, con);

  con.prompt("           -Relative Dielectric Constant of Substrate:Er = ");
  float temp = con.readNumber();
  b2.er = temp >= 1.0f ? temp : b6.erdef;

  con.prompt("           -Loss Tangent of Dielectric Substrate: DLTAN  = ");
  temp = con.readNumber();
  b2.lossTangent = temp > 0.0f ? temp : b6.tlosdef;
}

}  // namespace veltramond
