#include "models/../driver/program.h"
