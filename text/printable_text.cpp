#include "text/printable_text.h"

namespace veltramond {

namespace {

constexpr char replacement = '?';

bool isControlByte(unsigned char byte) {
  return byte < 0x20 || byte == 0x7f;
}

bool isContinuation(unsigned char byte) {
  return (byte & 0xc0) == 0x80;
}

// The length of the well-formed UTF-8 sequence that begins `text`, and its
// code point; 0 when the first byte begins none (RFC 3629: no overlong
// forms, no surrogates, nothing above U+10FFFF).
std::size_t sequenceAt(std::string_view text, char32_t& code) {
  const auto lead = static_cast<unsigned char>(text[0]);
  std::size_t length = 0;
  char32_t smallest = 0;
  if (lead < 0x80) {
    code = lead;
    return 1;
  }
  if (lead >= 0xc2 && lead <= 0xdf) {
    length = 2;
    code = lead & 0x1fu;
    smallest = 0x80;
  } else if (lead >= 0xe0 && lead <= 0xef) {
    length = 3;
    code = lead & 0x0fu;
    smallest = 0x800;
  } else if (lead >= 0xf0 && lead <= 0xf4) {
    length = 4;
    code = lead & 0x07u;
    smallest = 0x10000;
  } else {
    return 0;
  }
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (!isContinuation(byte)) return 0;
    code = (code << 6) | (byte & 0x3fu);
  }
  const bool surrogate = code >= 0xd800 && code <= 0xdfff;
  if (code < smallest || surrogate || code > 0x10ffff) return 0;
  return length;
}

// The characters a message never shows, besides the C0 controls and DEL.
bool isReplacedCharacter(char32_t code) {
  const bool c1Control = code >= 0x80 && code <= 0x9f;
  const bool separator = code == 0x2028 || code == 0x2029;
  return c1Control || separator;
}

}  // namespace

std::string printable(std::string_view text) {
  std::string shown(text);
  for (char& c : shown) {
    if (isControlByte(static_cast<unsigned char>(c))) c = replacement;
  }
  return shown;
}

std::string printableUtf8(std::string_view text) {
  std::string shown;
  shown.reserve(text.size());
  while (!text.empty()) {
    char32_t code = 0;
    const std::size_t length = sequenceAt(text, code);
    if (length == 0) {
      shown += replacement;
      text.remove_prefix(1);
      continue;
    }
    if (length == 1) {
      shown += isControlByte(static_cast<unsigned char>(text[0])) ? replacement : text[0];
    } else if (isReplacedCharacter(code)) {
      shown += replacement;
    } else {
      shown += text.substr(0, length);
    }
    text.remove_prefix(length);
  }
  return shown;
}

}  // namespace veltramond
