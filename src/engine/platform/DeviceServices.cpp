#include "engine/platform/DeviceServices.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/platform/LinkCheck.h"

namespace eng {

namespace {

constexpr size_t kLoggedUrlBytes = 120;

// The refused link as the log may show it: shortened, with anything unprintable written as \xNN
// so that a link cannot forge log lines.
std::string loggable(const std::string& url) {
  std::string out;
  for (size_t i = 0; i < std::min(url.size(), kLoggedUrlBytes); ++i) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (c >= 0x20 && c < 0x7f && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char hex[5];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  if (url.size() > kLoggedUrlBytes) out += "...";
  return out;
}

}  // namespace

void DeviceServices::vibrate(int durationMs) {
  if (durationMs <= 0) return;
  backend_->vibrate(std::min(durationMs, kMaxVibrationMs));
}

bool DeviceServices::openUrl(const std::string& url) {
  if (std::string why = linkRefusal(url); !why.empty()) {
    engine_.log().line("Refused to open the link \"" + loggable(url) + "\": " + why);
    return false;
  }
  return backend_->openUrl(url);
}

void DeviceServices::quit() {
  backend_->quit();
  engine_.quit();
}

}  // namespace eng
