#include "tests/temp_dir.h"
