// Veltramond: microstrip impedance analysis and strip-width synthesis.
// Command-line arguments are accepted and ignored.
#include <ctime>
#include <filesystem>
#include <iostream>

#include "driver/program.h"

int main() {
  std::ios::sync_with_stdio(false);
  std::cin.tie(nullptr);

  veltramond::RunEnv env;
  std::error_code ec;
  env.dir = std::filesystem::current_path(ec);
  if (ec) env.dir = ".";
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  env.clock.year = local.tm_year + 1900;
  env.clock.month = local.tm_mon + 1;
  env.clock.day = local.tm_mday;
  env.clock.hour = local.tm_hour;
  env.clock.minute = local.tm_min;
  env.clock.second = local.tm_sec;

  return veltramond::runProgram(std::cin, std::cout, std::cerr, env);
}
