// #include "driver/program.h" is a comment, not an include
#include <cmath>
#include <gtest/gtest.h>

#include "design/line_analysis.h"
#include "models/static_line.h"
#include <solver/field.h>
