#include <string>

#include "text/line_text.h"
