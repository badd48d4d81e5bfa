#include <optional>

#include "models/cross_section.h"
#include "whole_powers.h"
