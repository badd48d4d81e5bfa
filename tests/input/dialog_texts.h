// The dialog's texts from the option menus on, as the console shows them.
#pragma once

#include <string>

#include "tests/input/dialog_fixture.h"

namespace veltramond::testing {

inline const std::string kRoughnessPrompt = "            RMS Surface Roughness selected = ";
inline const std::string kAnalysisMenu =
    crlf({"", "      Please select one of the following Analysis OPTIONS:",
          "           1: Impedance Analysis versus Strip Widths.",
          "           2: Sensitivity Analysis of Zo vs. Strip Widths.",
          "          *3: Frequency Analysis of Microstrip line (Default)."}) +
    "      Analysis OPTION selected = ";
inline const std::string kSynthesisMenu =
    crlf({"", "      Please select one of the following Synthesis OPTIONS:",
          "         *1: Strip Width Synthesis with Dispersive Impedance (Default).",
          "          2: Strip Width Synthesis with Sensitivity Analysis."}) +
    "      Synthesis OPTION Selected = ";
inline const std::string kDispersion =
    "\r\n      Enter FREQUENCY where DISPERSION effects are calculated, GHz = ";
inline const std::string kSensitivity =
    "\r\n      Enter FREQUENCY where SENSITIVITIES are calculated, GHz = ";
inline const std::string kImpedanceRange =
    crlf({"", "      Please enter range of Impedances for SYNTHESIS :"}) +
    "           -Minimum Impedance : Zmin, Ohms = " +
    "           -Maximum Impedance : Zmax, Ohms = " +
    "           -Impedance Step Size:Zstep,Ohms = ";
inline const std::string kWidthRange =
    crlf({"", "      Please enter range of Strip Widths for Impedance ANALYSIS:"}) +
    "           -Minimum Strip Width : Wmin ,Inches = " +
    "           -Maximum Strip Width : Wmax ,Inches = " +
    "           -Strip Width Step Size:Wstep,Inches = ";
inline const std::string kFrequencyRange =
    crlf({"", "      Please enter Frequency Range for Impedance ANALYSIS:"}) +
    "           -Analysis Start Frequency: Fstart, GHz = " +
    "           -Analysis Stop  Frequency: Fstop , GHz = " +
    "           -Analysis Step  Frequency: Fstep , GHz = ";
inline const std::string kStorageQuestion = "\r\n      Is Output Data STORAGE desired? (1=YES) = ";
inline const std::string kFileNamePrompts =
    crlf({"      Enter a FILENAME (up to 20 characters) for Output Data storage: ",
          "          -Enter: Filename.xls for storage in a spreadsheet",
          "          -Enter: Filename.doc for storage in a word processor",
          "          -Enter: Filename.txt for storage as a text document"}) +
    "           Enter your FILENAME for Output Data Storage: ";
inline const std::string kUnrealizable =
    crlf({"", "      The Impedance requires an unrealizable Strip Width.",
          "      Strip Width SYNTHESIS calculations terminated by Veltramond."});

inline std::string proposals(const std::string& w20, const std::string& w50, const std::string& zo,
                             const std::string& w100, const std::string& fo) {
  return crlf({"", "      Please enter one Strip Width for Frequency Analysis:",
               "           -For Zo = 20 Ohms, Strip Width =" + w20 + " Inches at Fo =" + fo +
                   " GHz.",
               "           -For Zo = 50 Ohms, Strip Width =" + w50 + " Inches at Fo =" + fo +
                   " GHz.",
               "           -For Zo =" + zo + " Ohms, Strip Width =" + w100 +
                   " Inches at Fo =" + fo + " GHz."}) +
         "           -Enter your Strip Width, Inches= ";
}

}  // namespace veltramond::testing
