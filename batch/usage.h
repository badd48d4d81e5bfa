// The usage text of veltramond-batch.
#pragma once

#include <string>

namespace veltramond::batch {

// Every line ended by CR LF.
std::string usageText();

}  // namespace veltramond::batch
