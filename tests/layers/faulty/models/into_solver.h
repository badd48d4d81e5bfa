#include "solver/field.h"
