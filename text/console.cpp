#include "text/console.h"

#include "text/answer_reader.h"
#include "text/printable_text.h"
#include "text/run_stop.h"

namespace veltramond {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

void Console::line(std::string_view text) {
  out_ << text << kLineEnd;
}

void Console::reportLine(std::string_view text) {
  line(text);
  if (mirror_) storageLine(text);
}

void Console::storageLine(std::string_view text) {
  if (storage_ == nullptr) return;
  storage_->write(text);
  storage_->write(kLineEnd);
}

void Console::prompt(std::string_view text) {
  out_ << text;
}

void Console::flush() {
  out_.flush();
  if (storage_ != nullptr) storage_->flush();
}

void Console::flushBeforeWaiting() {
  flush();
}

float Console::readNumber() {
  flushBeforeWaiting();
  const auto record = readRecord(in_, kNumericColumns);
  if (!record) throw RunStop("The console input ended while an answer was awaited.\nEnd of file");
  const auto value = parseNumericField(*record);
  if (!value) {
    throw RunStop("Unreadable numeric answer '" + printable(*record) +
                  "' at the console.\nBad value during floating point read");
  }
  return *value;
}

std::string Console::readText() {
  flushBeforeWaiting();
  const auto record = readRecord(in_, kTextColumns);
  if (!record) throw RunStop("The console input ended while an answer was awaited.\nEnd of file");
  return parseTextField(*record);
}

void Console::pause() {
  readNumber();
}

}  // namespace veltramond
