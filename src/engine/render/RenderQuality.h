#pragma once
#include <optional>
#include <string_view>

namespace eng {

// How much the renderer spends on a frame: low draws the plain look (and every other particle),
// medium adds soft sun shadows, caustics under the sea, sun shafts and clouds, high casts more
// shadows. The game's default is low (see app/QualitySetting.h).
enum class Quality { Low, Medium, High };

struct QualitySettings {
  int shadowCasters = 0;  // soft sun shadows of the nearest things, at most this many
  bool caustics = false;  // light patterns on what lies under the sea
  bool shafts = false;    // sun shafts in the water
  bool clouds = false;
  int particleStride = 1;  // draws every n-th particle
};

QualitySettings settingsFor(Quality quality);
std::optional<Quality> parseQuality(std::string_view name);  // "low", "medium", "high"
const char* qualityName(Quality quality);

}  // namespace eng
