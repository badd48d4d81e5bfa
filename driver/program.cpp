#include "driver/program.h"

#include <string>

#include "driver/report_frame.h"
#include "driver/report_procedures.h"
#include "input/defaults_file.h"
#include "input/msinput.h"
#include "input/state.h"
#include "text/answer_reader.h"
#include "text/console.h"
#include "text/run_stop.h"
#include "text/storage_file.h"

namespace veltramond {
namespace {

std::string withoutTrailingBlanks(const std::string& name) {
  const auto end = name.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

void runReport(State& st, Console& con, StorageFile& storage) {
  const bool stored = st.selections.istore == 1;

  const auto header = reportHeader(st.date);
  for (const auto& text : header) con.line(text);
  if (stored) {
    storage.openFor(withoutTrailingBlanks(st.line.storageFileName));
    for (const auto& text : header) con.storageLine(text);
  }

  con.setMirror(stored);
  switch (st.selections.option) {
    case ReportOption::sensitivity:
      sensitivityReport(st, con, st.selections.fdef);
      break;
    case ReportOption::frequency:
      frequencyReport(st, con, st.ranges.wdef);
      break;
    case ReportOption::impedance:
      impedanceReport(st, con, st.selections.fdef);
      break;
  }
  con.setMirror(false);

  con.line(closingRule());
  if (stored) {
    con.line(storageLine(st.line.storageFileName));
    con.storageLine(closingRule());
    con.storageLine(storageLine(st.line.storageFileName));
  }
}

void mainLoop(State& st, Console& con, StorageFile& storage, const RunEnv& env) {
  st.selections.next = NextPass::first;
  st.selections.function = ProgramFunction::synthesis;
  for (;;) {
    msinput(st, con, env);
    if (st.selections.next == NextPass::end) return;
    runReport(st, con, storage);
    printOperationMenu(con);
    // 1: a new option, 2: a new design; anything else (3, the default) exits
    const int choice = menuChoice(con.readNumber());
    if (choice == 1) {
      st.selections.next = NextPass::newOption;
    } else if (choice == 2) {
      st.selections.next = NextPass::newDesign;
    } else {
      return;
    }
  }
}

}  // namespace

int runProgram(std::istream& in, std::ostream& out, std::ostream& err, const RunEnv& env) {
  State st;
  Console con(in, out);
  StorageFile storage(env.dir, env.dir / kDefaultsFileName);
  con.attachStorage(&storage);
  int status = 0;
  try {
    mainLoop(st, con, storage, env);
  } catch (const RunStop& stop) {
    err << stop.what() << '\n';
    status = 2;
  }
  try {
    out.flush();
    storage.close();
  } catch (const RunStop& stop) {
    err << stop.what() << '\n';
    status = 2;
  }
  err.flush();
  return status;
}

}  // namespace veltramond
