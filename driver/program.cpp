#include "driver/program.h"

#include <string>

#include "driver/answer_reader.h"
#include "driver/console.h"
#include "driver/report_frame.h"
#include "driver/report_procedures.h"
#include "driver/report_values.h"
#include "driver/run_stop.h"
#include "driver/state.h"
#include "driver/storage_file.h"
#include "input/defaults_file.h"
#include "input/msinput.h"

namespace veltramond {
namespace {

std::string withoutTrailingBlanks(const std::string& name) {
  const auto end = name.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : name.substr(0, end + 1);
}

void runReport(State& st, Console& con, StorageFile& storage) {
  ReportValues rv;
  rv.f = st.blk1.fdef;
  rv.w = st.blk3.wdef;
  const bool stored = st.blk1.istore == 1;

  const auto header = reportHeader(st.blk4);
  for (const auto& text : header) con.line(text);
  if (stored) {
    storage.openFor(withoutTrailingBlanks(st.blk2.fn));
    for (const auto& text : header) con.storageLine(text);
  }

  con.setMirror(stored);
  switch (st.blk1.iop) {
    case 2:
      sensitivityReport(st, con, rv);
      break;
    case 3:
      frequencyReport(st, con, rv);
      break;
    default:
      impedanceReport(st, con, rv);
      break;
  }
  con.setMirror(false);

  con.line(closingRule());
  if (stored) {
    con.line(storageLine(st.blk2.fn));
    con.storageLine(closingRule());
    con.storageLine(storageLine(st.blk2.fn));
  }
}

void mainLoop(State& st, Console& con, StorageFile& storage, const RunEnv& env) {
  st.blk1.isel = 0;
  st.blk1.ifunc = 2;
  for (;;) {
    msinput(st, con, env);
    if (st.blk1.isel == -1) return;
    runReport(st, con, storage);
    printOperationMenu(con);
    const float sel = con.readNumber();
    st.blk1.isel = menuChoice(sel);
    if (st.blk1.isel <= 0) st.blk1.isel = 3;
    if (st.blk1.isel > 2) return;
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
