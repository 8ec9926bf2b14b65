/*
 * Maps a quality level to renderer settings and converts it to and from its name; names match
 * exactly, so "Low" parses to nullopt.
 */
#include "engine/render/RenderQuality.h"

namespace eng {

QualitySettings settingsFor(Quality quality) {
  switch (quality) {
    case Quality::Low: return {0, false, false, false, 2};
    case Quality::Medium: return {4, true, true, true, 1};
    case Quality::High: return {12, true, true, true, 1};
  }
  // Reached only by a value outside the enumerators; the member defaults leave every extra off.
  return {};
}

std::optional<Quality> parseQuality(std::string_view name) {
  if (name == "low") return Quality::Low;
  if (name == "medium") return Quality::Medium;
  if (name == "high") return Quality::High;
  return std::nullopt;
}

const char* qualityName(Quality quality) {
  switch (quality) {
    case Quality::Low: return "low";
    case Quality::Medium: return "medium";
    case Quality::High: return "high";
  }
  return "medium";
}

}  // namespace eng
