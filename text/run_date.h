// The local date and time at the start of a run, shown in the banner and in
// every report header.
#pragma once

namespace veltramond {

struct RunDate {
  int month = 0;
  int day = 0;
  int year = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
};

}  // namespace veltramond
