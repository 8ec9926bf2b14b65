#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

using BoolSettings = std::map<std::string, bool>;

struct SettingsParse {
  std::optional<BoolSettings> values;
  std::string error;  // why `values` is empty
};

// Reads a JSON object whose values are all booleans. Nothing nested is accepted, so the depth is
// bounded by construction; nothing throws.
SettingsParse parseSettingsJson(std::string_view text);

std::string settingsToJson(const BoolSettings& values);

}  // namespace eng
