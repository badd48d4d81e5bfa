#include "batch/result_csv.h"

#include <optional>

#include "batch/shortest_float.h"

namespace veltramond::batch {

namespace {

constexpr const char* lineEnd = "\r\n";
constexpr std::size_t emptyResults = 18;  // result cells after w

void appendCell(std::string& text, std::optional<float> value) {
  if (value) appendShortest(text, *value);
  text += ',';
}

}  // namespace

std::string resultHeader() {
  return std::string(
             "er,h1_in,h2_in,t_in,f_ghz,tand,sigma_s_per_m,roughness_uin,z_ohm,w_in,w_over_h1,"
             "zo_ohm,ef,zof_ohm,eff,loss_conductor_db_per_in,loss_dielectric_db_per_in,"
             "loss_radiation_db_per_in,loss_total_db_per_in,q_unloaded,wavelength_in,"
             "te_cutoff_ghz,tm_cutoff_ghz,sens_h2,sens_w,sens_h1,sens_t,sens_er,status") +
         lineEnd;
}

void appendResultRow(std::string& text, const RowInputs& used, const LineResults* results,
                     const std::string& status) {
  for (Input input : {Input::er, Input::h1, Input::h2, Input::t, Input::f, Input::tand,
                      Input::sigma, Input::roughness, Input::z}) {
    appendCell(text, used[input]);
  }
  if (results == nullptr) {
    appendCell(text, used[Input::w]);
    text.append(emptyResults, ',');  // the results stay empty
  } else {
    const LineResults& r = *results;
    for (float value :
         {r.w, r.statics.widthOverH1, r.statics.impedanceOhm, r.statics.effectiveEr,
          r.dispersion.impedanceOhm, r.dispersion.effectiveEr, r.losses.conductorDbPerInch,
          r.losses.dielectricDbPerInch, r.losses.radiationDbPerInch, r.losses.totalDbPerInch,
          r.losses.unloadedQ, r.losses.wavelengthInch, r.cutoffs.teGhz, r.cutoffs.tmGhz,
          r.sensitivities.toH2, r.sensitivities.toWidth, r.sensitivities.toH1,
          r.sensitivities.toThickness, r.sensitivities.toEr}) {
      appendCell(text, value);
    }
  }
  text += csvCell(status);
  text += lineEnd;
}

std::string csvCell(const std::string& text) {
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

}  // namespace veltramond::batch
