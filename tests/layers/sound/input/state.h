#include "design/entry_limits.h"
#include "input/blank_text.h"
#include "solver/field.h"
#include "text/console.h"
