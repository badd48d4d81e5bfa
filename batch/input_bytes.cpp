#include "batch/input_bytes.h"

#include <algorithm>
#include <ios>
#include <streambuf>
#include <utility>

namespace veltramond::batch {

namespace {

constexpr std::size_t pieceSize = 1 << 16;

}  // namespace

InputBytes::InputBytes(std::istream& stream, std::string name)
    : stream_(stream), name_(std::move(name)), buffer_(pieceSize) {}

bool InputBytes::fill() {
  pos_ = 0;
  size_ = 0;
  return readMore();
}

// sgetc waits for at least one byte (one read of a file or pipe); then
// the bytes the stream buffer holds are taken, without waiting for more.
// A file stream reports a failed read (a directory, an I/O error) by an
// exception from its buffer, with the system's error code.
bool InputBytes::readMore() {
  if (ended_) return false;
  if (beforeRead_) beforeRead_();
  std::streamsize got = 0;
  try {
    if (std::streambuf* source = stream_.rdbuf();
        source != nullptr && source->sgetc() != std::streambuf::traits_type::eof()) {
      const auto room = static_cast<std::streamsize>(buffer_.size() - size_);
      const std::streamsize ready = std::max<std::streamsize>(source->in_avail(), 1);
      got = source->sgetn(buffer_.data() + size_, std::min(ready, room));
    }
  } catch (const std::ios_base::failure& e) {
    throw InputError("cannot read " + name_ + ": " + e.code().message());
  }
  if (got <= 0) {
    ended_ = true;
    return false;
  }
  size_ += static_cast<std::size_t>(got);
  return true;
}

// A piece may end inside the prefix: more is read while what is there
// could still begin it.
void InputBytes::skipPrefix(std::string_view prefix) {
  const auto held = [&] { return std::string_view(buffer_.data() + pos_, size_ - pos_); };
  while (held().size() < prefix.size() && prefix.substr(0, held().size()) == held()) {
    if (!readMore()) break;
  }
  if (held().substr(0, prefix.size()) == prefix) pos_ += prefix.size();
}

}  // namespace veltramond::batch
