#include "driver/row_value.h"
#include "input/state.h"
#include "models/mode_cutoffs.h"
#include "solver/field.h"
