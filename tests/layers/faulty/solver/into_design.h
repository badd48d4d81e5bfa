#include <design/line_analysis.h>
