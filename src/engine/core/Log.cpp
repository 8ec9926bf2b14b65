#include "engine/core/Log.h"

#include <cstdio>

namespace eng {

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

void Log::fileLine(std::string_view text) { keep(text, false); }

void Log::write(std::string_view text, bool error) {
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
