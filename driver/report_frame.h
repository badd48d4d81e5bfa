// The text that every report shares: header, parameter blocks, synthesis
// stop message, closing lines and the operation menu.
#pragma once

#include <string>
#include <vector>

#include "driver/console.h"
#include "driver/state.h"

namespace veltramond {

// The owner line of the banner and of every report header.
inline constexpr const char* kOwner = "Veltramond is made and kept by the Veltramond developers.";

std::vector<std::string> reportHeader(const Blk4& date);

// ANALYSIS (ifunc 1) or SYNTHESIS (ifunc 2) parameter block at frequency f.
void printParameterBlock(Console& con, const State& st, float f);
// The block of the frequency report: no frequency line.
void printShortParameterBlock(Console& con, const State& st);

void printSynthesisStop(Console& con);

std::string closingRule();
std::string storageLine(const std::string& fn);

void printOperationMenu(Console& con);

}  // namespace veltramond
