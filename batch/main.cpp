// veltramond-batch: a CSV of microstrip lines in, a CSV of their results out.
#include <iostream>
#include <string>
#include <vector>

#include "batch/batch_run.h"
#include "solver/freed_memory.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  veltramond::keepFreedMemoryForReuse();
  const std::vector<std::string> args(argv + 1, argv + argc);
  return veltramond::batch::runBatch(args, std::cin, std::cout, std::cerr);
}
