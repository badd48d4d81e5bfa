#include "input/conductor_menus.h"

#include <array>

#include "design/entry_limits.h"
#include "text/answer_reader.h"

namespace veltramond {
namespace {

// Strip thickness of menu choices 1 to 5, inch.
constexpr std::array<float, 5> kThicknessInch = {0.0f, 0.0003f, 0.0007f, 0.0014f, 0.0028f};
// Conductivity of menu choices 1 to 6, S/m. Copper and yellow brass are
// shown as 53 and 14 x 10^6 but taken as 58 and 10 x 10^6.
constexpr std::array<float, 6> kConductivitySPerM = {63000000.0f, 58000000.0f, 43000000.0f,
                                                     23000000.0f, 10000000.0f, 7000000.0f};
// RMS surface roughness of menu choices 1 to 5, micro-inch.
constexpr std::array<float, 5> kRoughnessMicroInch = {40.0f, 20.0f, 10.0f, 5.0f, 1.0f};

// The conductor menus round the answer after adding 0.1, so that 0.4
// already selects the first entry.
int conductorChoice(Console& con) {
  const float answer = con.readNumber();
  return menuChoice(answer + 0.1f);
}

template <std::size_t N>
bool inMenu(int choice, const std::array<float, N>& table) {
  return choice >= 1 && static_cast<std::size_t>(choice) <= table.size();
}

template <std::size_t N>
float chosen(int choice, const std::array<float, N>& table) {
  return table[static_cast<std::size_t>(choice - 1)];
}

void thicknessMenu(State& st, Console& con) {
  LineEntries& line = st.line;
  con.line("           -Select Thickness of Center Conductor, Inches:");
  con.line("               1: T = 0.0    inches.");
  con.line("               2: T = 0.0003 inches: Thin film.");
  con.line("               3: T = 0.0007 inches: 1/2 ounce.");
  con.line("              *4: T = 0.0014 inches: 1 ounce (Default).");
  con.line("               5: T = 0.0028 inches: 2 ounce.");
  con.line("               6: User enters Strip Thickness.");
  con.prompt("            Strip Thickness selected = ");
  const int choice = conductorChoice(con);

  line.t = entry::defaultThicknessInch;
  if (inMenu(choice, kThicknessInch)) line.t = chosen(choice, kThicknessInch);
  if (choice == 6) {
    // A typed thickness is taken as it stands: blank gives 0, not the default.
    con.prompt("           -Thickness of Center Conductor   : T,  Inches = ");
    line.t = con.readNumber();
    if (line.t < 0.0f || line.t > line.h1) line.t = entry::defaultThicknessInch;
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
  const int choice = conductorChoice(con);

  const float sigma = inMenu(choice, kConductivitySPerM) ? chosen(choice, kConductivitySPerM)
                                                         : entry::defaultConductivitySPerM;
  st.line.conductivitySPerM = sigma;
  st.selections.resistivityMicroOhmCm = entry::resistivityMicroOhmCm(sigma);
}

void roughnessMenu(State& st, Console& con) {
  con.line("           -RMS Surface Roughness: SR,Micro-Inches:");
  con.line("               1 = 40 micro-inch.");
  con.line("               2 = 20 micro-inch.");
  con.line("               3 = 10 micro-inch.");
  con.line("              *4 =  5 micro-inch (Default).");
  con.line("               5 =  1 micro-inch.");
  con.prompt("            RMS Surface Roughness selected = ");
  const int choice = conductorChoice(con);

  st.ranges.roughnessMicroInch = inMenu(choice, kRoughnessMicroInch)
                                     ? chosen(choice, kRoughnessMicroInch)
                                     : entry::defaultRoughnessMicroInch;
  st.line.roughnessM = entry::roughnessMetres(st.ranges.roughnessMicroInch);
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
