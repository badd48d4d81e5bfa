#include <Eigen/Dense>

#include "models/cross_section.h"
#include "solver/mesh.h"
