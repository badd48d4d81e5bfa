#include "models/static_line.h"
