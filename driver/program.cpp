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
  switch (st.selections.iop) {
    case 2:
      sensitivityReport(st, con, st.selections.fdef);
      break;
    case 3:
      frequencyReport(st, con, st.ranges.wdef);
      break;
    default:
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
  st.selections.isel = 0;
  st.selections.ifunc = 2;
  for (;;) {
    msinput(st, con, env);
    if (st.selections.isel == -1) return;
    runReport(st, con, storage);
    printOperationMenu(con);
    const float sel = con.readNumber();
    st.selections.isel = menuChoice(sel);
    if (st.selections.isel <= 0) st.selections.isel = 3;
    if (st.selections.isel > 2) return;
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
