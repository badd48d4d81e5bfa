#include "batch/usage.h"

#include "batch/input_columns.h"

namespace veltramond::batch {

std::string usageText() {
  std::string text =
      "Usage: veltramond-batch [--units inch|mil|mm] [INPUT.csv]\r\n"
      "\r\n"
      "Reads a CSV of microstrip lines (standard input when no file is named, or\r\n"
      "for -) and writes one CSV row of results per line to standard output.\r\n"
      "\r\n"
      "Input columns, by header name in any order (lengths in the --units unit,\r\n"
      "inch by default; a row gives w or z):\r\n";
  for (const InputColumn& column : inputColumns()) {
    std::string name = "  " + std::string(column.name);
    if (!column.unit.empty()) name += " (" + std::string(column.unit) + ")";
    constexpr std::size_t indent = 20;
    if (name.size() >= indent) name += "\r\n" + std::string(indent, ' ');
    name.resize(name.size() < indent ? indent : name.size(), ' ');
    text += name + std::string(column.meaning) + "\r\n";
  }
  text +=
      "\r\n"
      "Output columns (lengths in inches, losses positive, in dB per inch):\r\n"
      "  er, h1_in, h2_in, t_in, f_ghz, tand, sigma_s_per_m, roughness_uin, z_ohm\r\n"
      "                    the inputs as used (h2 empty: no cover; sigma and\r\n"
      "                    roughness are 0 for a strip of thickness 0)\r\n"
      "  w_in              strip width, given or synthesised\r\n"
      "  w_over_h1         W/H1\r\n"
      "  zo_ohm, ef        static impedance and effective dielectric constant\r\n"
      "  zof_ohm, eff      impedance and effective dielectric constant at f\r\n"
      "  loss_conductor_db_per_in, loss_dielectric_db_per_in,\r\n"
      "  loss_radiation_db_per_in, loss_total_db_per_in\r\n"
      "                    losses at f\r\n"
      "  q_unloaded        unloaded Q at f\r\n"
      "  wavelength_in     free-space wavelength at f\r\n"
      "  te_cutoff_ghz, tm_cutoff_ghz\r\n"
      "                    cutoffs of the first TE and TM higher-order modes\r\n"
      "  sens_h2, sens_w, sens_h1, sens_t, sens_er\r\n"
      "                    normalised sensitivities of zof to H2, W, H1, T, Er\r\n"
      "  status            ok, or \"row N: \" and what went wrong\r\n"
      "\r\n"
      "Exit status: 0 when every row was computed, 1 when a row failed, 2 when\r\n"
      "the input cannot be used at all (not CSV, an unknown column, neither w\r\n"
      "nor z, an unreadable file, a bad option).\r\n";
  return text;
}

}  // namespace veltramond::batch
