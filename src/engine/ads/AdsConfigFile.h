#pragma once
#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/ads/AdsConfigCursor.h"

namespace eng {

// Ads config files come from outside: they are bounded before anything is parsed.
struct AdsConfigLimits {
  static constexpr std::size_t kMaxBytes = 1u << 20;
  static constexpr int kMaxNesting = 16;
};

// Reads and parses the file; nothing, with `error` = "<file>: (root): <reason>", when it is missing,
// too large, nested too deeply or not JSON.
[[nodiscard]] std::optional<nlohmann::json> readAdsConfigJson(const std::filesystem::path& file, std::string& error);

// Reads the file and hands its root to `parse`, which reads it through AdsConfigCursor. Nothing, with
// `error` = "<file>: <JSON pointer>: <reason>", on the first problem; no exception leaves this call.
template <class Parse>
auto readAdsConfigFile(const std::filesystem::path& file, std::string& error, Parse&& parse)
    -> std::optional<decltype(parse(std::declval<const AdsConfigCursor&>()))> {
  auto json = readAdsConfigJson(file, error);
  if (!json) return std::nullopt;
  try {
    return parse(AdsConfigCursor(*json, ""));
  } catch (const AdsConfigProblem& p) {
    error = file.string() + ": " + (p.pointer.empty() ? "(root)" : p.pointer) + ": " + p.reason;
  } catch (const std::exception& e) {
    error = file.string() + ": " + e.what();
  }
  return std::nullopt;
}

}  // namespace eng
