// The remote settings body comes from the network: any bytes must be parsed or refused, never thrown.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/remoteconfig/SettingsJson.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto parsed = eng::parseSettingsJson(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.values && parsed.error.empty()) __builtin_trap();  // a refusal must say why
  // What was accepted must survive the cache's round trip unchanged.
  if (parsed.values) {
    auto again = eng::parseSettingsJson(eng::settingsToJson(*parsed.values));
    if (!again.values || *again.values != *parsed.values) __builtin_trap();
  }
  return 0;
}
