#include "batch/input_bytes.h"

#include <ios>
#include <utility>

namespace veltramond::batch {

namespace {

constexpr std::size_t pieceSize = 1 << 16;

}  // namespace

InputBytes::InputBytes(std::istream& stream, std::string name)
    : stream_(stream), name_(std::move(name)), buffer_(pieceSize) {}

// A file stream reports a failed read (a directory, an I/O error) by an
// exception from its buffer, with the system's error code.
bool InputBytes::fill() {
  if (ended_) return false;
  std::streamsize got = 0;
  try {
    if (stream_.rdbuf() != nullptr) {
      got = stream_.rdbuf()->sgetn(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    }
  } catch (const std::ios_base::failure& e) {
    throw InputError("cannot read " + name_ + ": " + e.code().message());
  }
  if (got <= 0) {
    ended_ = true;
    return false;
  }
  pos_ = 0;
  size_ = static_cast<std::size_t>(got);
  return true;
}

// A whole piece is read at once unless the input ends, so the first piece
// holds the prefix if the input has it.
void InputBytes::skipPrefix(std::string_view prefix) {
  if (atEnd()) return;
  if (std::string_view(buffer_.data() + pos_, size_ - pos_).substr(0, prefix.size()) == prefix) {
    pos_ += prefix.size();
  }
}

}  // namespace veltramond::batch
