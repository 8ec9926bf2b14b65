/*
 * Renders the segment stack as text for messages, escaping each key in a single pass so that added
 * escapes are not escaped again: the key "a/b~c" becomes "/a~1b~0c".
 */
#include "engine/scene/JsonPointer.h"

#include <cstdio>

namespace eng {

namespace {
std::string controlEscape(char c) {
  char buf[8];
  // Six characters and the terminator fit the buffer.
  std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c)));
  return buf;
}
}  // namespace

std::string JsonPointer::str() const {
  if (segments_.empty()) return "(root)";
  std::string out;
  for (const auto& s : segments_) {
    out += '/';
    for (char c : s) {
      if (c == '~')
        out += "~0";
      else if (c == '/')
        out += "~1";
      else if (static_cast<unsigned char>(c) < 0x20)
        out += controlEscape(c);  // keeps the message one line
      else
        out += c;
    }
  }
  return out;
}

}  // namespace eng
