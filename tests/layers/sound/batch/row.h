#include "batch/csv_text.h"
#include "design/width_synthesis.h"
#include "solver/field.h"
#include "text/printable_text.h"
