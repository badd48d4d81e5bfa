// The bytes of a batch input, read from a stream a piece at a time, so that
// an input of any length is read in the same small buffer. A piece is what
// the stream has ready, up to the buffer's size: a line that comes down a
// pipe is taken as soon as it arrives.
#pragma once

#include <functional>
#include <istream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace veltramond::batch {

// The input could not be read; the text names it and the cause.
class InputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class InputBytes {
 public:
  // `name` names the input in messages (as it may be shown).
  InputBytes(std::istream& stream, std::string name);

  // Whether every byte has been taken. Reads the next piece when the
  // buffer is used up; throws InputError when the stream fails.
  bool atEnd() { return pos_ == size_ && !fill(); }
  // The next byte; only when not atEnd().
  char peek() const { return buffer_[pos_]; }
  void take() { ++pos_; }

  // `beforeRead` is called before each read of the stream, which may wait
  // for its writer: the results so far are written then.
  void setBeforeRead(std::function<void()> beforeRead) { beforeRead_ = std::move(beforeRead); }

  // Skips `prefix` when the input begins with it; only before any byte is
  // taken (the prefix is shorter than the buffer).
  void skipPrefix(std::string_view prefix);

 private:
  bool fill();      // the next piece in place of the bytes taken
  bool readMore();  // the next piece after the bytes held

  std::istream& stream_;
  std::string name_;
  std::vector<char> buffer_;
  std::size_t pos_ = 0;
  std::size_t size_ = 0;
  bool ended_ = false;
  std::function<void()> beforeRead_;
};

}  // namespace veltramond::batch
