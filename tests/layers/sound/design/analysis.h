#include "design/line_design.h"
#include <models/static_line.h>
  #  include "solver/field.h"
