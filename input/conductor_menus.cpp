#include "input/conductor_menus.h"

#include <array>

#include "text/answer_reader.h"

namespace veltramond {
namespace {

// Strip thickness of menu choices 1 to 5, inch.
constexpr std::array<float, 5> kStript = {0.0f, 0.0003f, 0.0007f, 0.0014f, 0.0028f};
// Conductivity of menu choices 1 to 6, S/m.
constexpr std::array<float, 6> kRo = {63000000.0f, 58000000.0f, 43000000.0f,
                                      23000000.0f, 10000000.0f, 7000000.0f};
// RMS surface roughness of menu choices 1 to 5, micro-inch.
constexpr std::array<float, 5> kRough = {40.0f, 20.0f, 10.0f, 5.0f, 1.0f};

constexpr float kDefaultThickness = 0.0014f;
constexpr float kDefaultConductivity = 58000000.0f;
constexpr float kDefaultRoughness = 5.0f;

// The conductor menus round the answer after adding 0.1, so that 0.4
// already selects the first entry.
int conductorChoice(Console& con) {
  const float temp = con.readNumber();
  return menuChoice(temp + 0.1f);
}

template <std::size_t N>
bool inMenu(int itemp, const std::array<float, N>& table) {
  return itemp >= 1 && static_cast<std::size_t>(itemp) <= table.size();
}

template <std::size_t N>
float entry(int itemp, const std::array<float, N>& table) {
  return table[static_cast<std::size_t>(itemp - 1)];
}

void thicknessMenu(State& st, Console& con) {
  LineEntries& b2 = st.line;
  con.line("           -Select Thickness of Center Conductor, Inches:");
  con.line("               1: T = 0.0    inches.");
  con.line("               2: T = 0.0003 inches: Thin film.");
  con.line("               3: T = 0.0007 inches: 1/2 ounce.");
  con.line("              *4: T = 0.0014 inches: 1 ounce (Default).");
  con.line("               5: T = 0.0028 inches: 2 ounce.");
  con.line("               6: User enters Strip Thickness.");
  con.prompt("            Strip Thickness selected = ");
  const int itemp = conductorChoice(con);

  b2.t = kDefaultThickness;
  if (inMenu(itemp, kStript)) b2.t = entry(itemp, kStript);
  if (itemp == 6) {
    // A typed thickness is taken as it stands: blank gives 0, not the default.
    con.prompt("           -Thickness of Center Conductor   : T,  Inches = ");
    b2.t = con.readNumber();
    if (b2.t < 0.0f || b2.t > b2.h1) b2.t = kDefaultThickness;
  }
}

void conductivityMenu(State& st, Console& con) {
  con.line("           -Conductivity of Metal used, Siemens/meter:");
  con.line("               1 = Silver-plated: 63 X 10^6");
  con.line("              *2 = Copper       ; 53 X 10^6 (Default)");
  con.line("               3 = Gold-plated  ; 43 X 10^6");
  con.line("               4 = 6061 Aluminum; 23 X 10^6");
  con.line("               5 = Yellow Brass ; 14 X 10^6");
  con.line("               6 = Tin Solder   ;  7 X 10^6");
  con.prompt("            Conductor Resistivity selected = ");
  const int itemp = conductorChoice(con);

  const float sigma = inMenu(itemp, kRo) ? entry(itemp, kRo) : kDefaultConductivity;
  st.line.conductivitySPerM = sigma;
  // Resistivity for the report, micro-ohm cm.
  const float sigmaPerCm = sigma / 100.0f;
  st.selections.resistivityMicroOhmCm = 1000000.0f / sigmaPerCm;
}

void roughnessMenu(State& st, Console& con) {
  con.line("           -RMS Surface Roughness: SR,Micro-Inches:");
  con.line("               1 = 40 micro-inch.");
  con.line("               2 = 20 micro-inch.");
  con.line("               3 = 10 micro-inch.");
  con.line("              *4 =  5 micro-inch (Default).");
  con.line("               5 =  1 micro-inch.");
  con.prompt("            RMS Surface Roughness selected = ");
  const int itemp = conductorChoice(con);

  st.ranges.roughnessMicroInch = inMenu(itemp, kRough) ? entry(itemp, kRough) : kDefaultRoughness;
  // Micro-inches to inches, then inches to metres.
  const float srInches = st.ranges.roughnessMicroInch * 0.000001f;
  st.line.roughnessM = srInches * 2.54f / 100.0f;
}

}  // namespace

void conductorMenus(State& st, Console& con) {
  thicknessMenu(st, con);

  st.line.conductivitySPerM = 0.0f;
  st.selections.resistivityMicroOhmCm = 0.0f;
  st.line.roughnessM = 0.0f;
  st.ranges.roughnessMicroInch = 0.0f;
  if (st.line.t == 0.0f) return;

  conductivityMenu(st, con);
  roughnessMenu(st, con);
}

}  // namespace veltramond
