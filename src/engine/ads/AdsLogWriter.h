#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/ads/AdsLogRecord.h"

namespace eng {

// Writes the ads log: one line per record, "<game time, 3 decimals> <verb> <format> <unit>", and for
// banners " <width>x<height> <position>" after it. Each line is flushed, so a killed run keeps its log.
class AdsLogWriter {
 public:
  // Truncates the file. False, with `error` naming the file, when it cannot be opened.
  [[nodiscard]] bool open(const std::filesystem::path& file, std::string& error);
  bool isOpen() const { return out_.is_open(); }
  void write(const AdsLogRecord& record);

  // The line without its newline. An empty unit reads "-"; blanks and control characters in a unit
  // become '_' so that every line keeps its fields.
  static std::string format(const AdsLogRecord& record);

 private:
  std::ofstream out_;
};

}  // namespace eng
