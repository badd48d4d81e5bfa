// Text as a JSON string literal, quotes included.
#pragma once

#include <string>
#include <string_view>

namespace veltramond::web {

std::string jsonString(std::string_view text);

}  // namespace veltramond::web
