// The console of a run: prompts and answers, the dialog's lines, and report
// lines, which are mirrored into the storage file while storage is on.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

#include "text/storage_file.h"

namespace veltramond {

class Console {
 public:
  Console(std::istream& in, std::ostream& out) : in_(in), out_(out) {}

  // A line on the console only, ended by CR LF.
  void line(std::string_view text);
  // A report line: on the console and, while mirroring, in the storage file.
  void reportLine(std::string_view text);
  // A prompt: no line end; everything written so far is flushed, console
  // and storage file, before the program waits for the answer.
  void prompt(std::string_view text);

  // One answer read by the numeric-field rule (blank = 0). An unreadable
  // answer or the end of the input ends the run (RunStop).
  float readNumber();
  // One answer read as a 20-column text field.
  std::string readText();
  // Waits for one line without a prompt and discards it (numeric-field rule).
  void pause();

  // The storage file that report lines go to while `mirror` is on.
  void attachStorage(StorageFile* storage) { storage_ = storage; }
  void setMirror(bool mirror) { mirror_ = mirror; }
  // Writes into the storage file only (the parts of a report that the
  // console has already shown).
  void storageLine(std::string_view text);

  void flush();

 private:
  void flushBeforeWaiting();

  std::istream& in_;
  std::ostream& out_;
  StorageFile* storage_ = nullptr;
  bool mirror_ = false;
};

}  // namespace veltramond
