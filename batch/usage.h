// The usage and version texts of veltramond-batch.
#pragma once

#include <string>

namespace veltramond::batch {

// Every line ended by LF, as a console tool's messages are.
std::string usageText();
std::string versionText();

}  // namespace veltramond::batch
