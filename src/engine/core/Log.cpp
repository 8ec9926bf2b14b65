#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

namespace {

// Bidirectional controls (U+061C, U+200E, U+200F, U+202A-U+202E, U+2066-U+2069) reorder what a
// viewer shows; the length of the mark at `i`, or 0.
size_t bidiMarkAt(std::string_view s, size_t i) {
  auto byte = [&](size_t k) { return k < s.size() ? static_cast<unsigned char>(s[k]) : 0; };
  if (byte(i) == 0xD8 && byte(i + 1) == 0x9C) return 2;
  if (byte(i) != 0xE2) return 0;
  unsigned second = byte(i + 1), third = byte(i + 2);
  if (second == 0x80 && (third == 0x8E || third == 0x8F || (third >= 0xAA && third <= 0xAE))) return 3;
  if (second == 0x81 && third >= 0xA6 && third <= 0xA9) return 3;
  return 0;
}

std::string hex(unsigned value, int digits) {
  static const char* kDigits = "0123456789ABCDEF";
  std::string out;
  for (int d = digits - 1; d >= 0; --d) out += kDigits[(value >> (4 * d)) & 0xF];
  return out;
}

unsigned codePoint(std::string_view s, size_t i, size_t length) {
  auto b = [&](size_t k) { return static_cast<unsigned>(static_cast<unsigned char>(s[i + k])); };
  if (length == 2) return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
  return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
}

}  // namespace

std::string Log::escape(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7F) {
      out += "\\x" + hex(c, 2);
      ++i;
    } else if (size_t mark = bidiMarkAt(text, i)) {
      out += "\\u" + hex(codePoint(text, i, mark), 4);
      i += mark;
    } else {
      out += text[i++];
    }
  }
  return out;
}

bool Log::openFile(const std::string& path) {
  file_.open(path, std::ios::out | std::ios::app);
  return file_.is_open();
}

bool Log::contains(std::string_view text) const {
  for (const auto& l : captured_) {
    if (l.text.find(text) != std::string::npos) return true;
  }
  return false;
}

void Log::fileLine(std::string_view text) { keep(escape(text), false); }

// Lines carry text from outside (scene files, the ads network, URLs): a control character or a
// bidirectional mark in it could forge or hide lines, so every line is escaped on its way out.
void Log::write(std::string_view raw, bool error) {
  const std::string text = escape(raw);
  if (toStderr_) {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fputc('\n', stderr);
  }
  keep(text, error);
}

void Log::keep(std::string_view text, bool error) {
  if (file_.is_open()) {
    file_ << text << '\n';
    file_.flush();
  }
  if (capturing_) captured_.push_back({std::string(text), error});
}

}  // namespace eng
