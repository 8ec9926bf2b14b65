/*
 * Decodes UTF-8 in one forward pass, where every turn of the loop consumes at least one byte, so
 * malformed input cannot stall it.
 */
#include "engine/render/gl/Utf8.h"

namespace eng {

std::u32string decodeUtf8(std::string_view s) {
  constexpr char32_t kBad = 0xFFFD;
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    auto b = static_cast<unsigned char>(s[i]);
    int extra = b < 0x80 ? 0 : (b & 0xE0) == 0xC0 ? 1 : (b & 0xF0) == 0xE0 ? 2 : (b & 0xF8) == 0xF0 ? 3 : -1;
    if (extra < 0) {
      out.push_back(kBad);
      ++i;
      continue;
    }
    // Keeps the payload bits of the lead byte: the mask is 0x1F, 0x0F or 0x07 for one, two or
    // three continuation bytes.
    char32_t cp = extra == 0 ? b : b & (0x3F >> extra);
    size_t j = 1;
    for (; j <= size_t(extra); ++j) {
      if (i + j >= s.size()) break;
      auto c = static_cast<unsigned char>(s[i + j]);
      if ((c & 0xC0) != 0x80) break;
      cp = (cp << 6) | (c & 0x3F);
    }
    if (j <= size_t(extra)) {  // cut short: drop what was read, resume at the byte that broke it
      out.push_back(kBad);
      // For E2 82 41, j stops at 2, so decoding resumes at 41 and the letter survives.
      i += j;
      continue;
    }
    // Smallest code point that needs each length: C0 80 decodes to 0, below 0x80, and is rejected
    // as overlong.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    bool bad = cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF);
    out.push_back(bad ? kBad : cp);
    i += size_t(extra) + 1;
  }
  return out;
}

}  // namespace eng
