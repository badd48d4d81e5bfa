// One line of a report assembled in place: literal texts and fixed(w,d)
// fields written straight into a buffer of the line's own, with no heap
// allocation per field.
#pragma once

#include <cassert>
#include <cstring>
#include <string_view>

#include "text/output_fields.h"

namespace veltramond {

class LineText {
 public:
  // Report lines have at most 80 columns.
  static constexpr int kCapacity = 128;

  LineText& text(std::string_view s) {
    assert(size_ + static_cast<int>(s.size()) <= kCapacity);
    std::memcpy(buffer_ + size_, s.data(), s.size());
    size_ += static_cast<int>(s.size());
    return *this;
  }

  LineText& fixed(float value, int w, int d) {
    assert(size_ + w <= kCapacity);
    writeFixed(buffer_ + size_, value, w, d);
    size_ += w;
    return *this;
  }

  std::string_view view() const { return {buffer_, static_cast<std::size_t>(size_)}; }

 private:
  char buffer_[kCapacity];
  int size_ = 0;
};

}  // namespace veltramond
