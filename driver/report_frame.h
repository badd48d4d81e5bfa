// The text that every report shares: header, parameter blocks, synthesis
// stop message, closing lines and the operation menu.
#pragma once

#include <string>
#include <vector>

#include "input/state.h"
#include "text/console.h"
#include "text/run_date.h"

namespace veltramond {

std::vector<std::string> reportHeader(const RunDate& date);

// The ANALYSIS or SYNTHESIS parameter block at frequency f.
void printParameterBlock(Console& con, const State& st, float f);
// The block of the frequency report: no frequency line.
void printShortParameterBlock(Console& con, const State& st);

void printSynthesisStop(Console& con);

std::string closingRule();
std::string storageLine(const std::string& fn);

void printOperationMenu(Console& con);

}  // namespace veltramond
