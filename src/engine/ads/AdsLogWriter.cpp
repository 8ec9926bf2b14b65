/*
 * Turns ad records into lines of text and appends them to a log file. write does nothing until
 * open has succeeded, so callers need not check whether a log was asked for.
 */
#include "engine/ads/AdsLogWriter.h"

#include <cstdio>

namespace eng {

namespace {

// Keeps a unit to one field: "my unit" becomes "my_unit". The cast keeps bytes above 0x7f, which
// may be negative as char, from being replaced as well.
std::string logField(const std::string& unit) {
  if (unit.empty()) return "-";
  std::string out = unit;
  for (char& c : out)
    if (static_cast<unsigned char>(c) <= 0x20 || c == 0x7f) c = '_';
  return out;
}

}  // namespace

bool AdsLogWriter::open(const std::filesystem::path& file, std::string& error) {
  out_.open(file, std::ios::out | std::ios::trunc);
  if (!out_.is_open()) {
    error = file.string() + ": cannot open the ads log for writing";
    return false;
  }
  return true;
}

std::string AdsLogWriter::format(const AdsLogRecord& r) {
  char time[32];
  std::snprintf(time, sizeof time, "%.3f", r.gameTime);
  std::string line =
      std::string(time) + " " + adsVerbName(r.verb) + " " + adFormatName(r.format) + " " + logField(r.unitId);
  // Only banners get the two extra fields, so a reader must look at the format before counting
  // fields.
  if (r.format == AdFormat::Banner)
    line +=
        " " + std::to_string(r.size.width) + "x" + std::to_string(r.size.height) + " " + bannerPositionName(r.position);
  return line;
}

void AdsLogWriter::write(const AdsLogRecord& record) {
  if (!out_.is_open()) return;
  out_ << format(record) << '\n';
  out_.flush();
}

}  // namespace eng
