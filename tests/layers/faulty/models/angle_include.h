#include <design/line_design.h>
