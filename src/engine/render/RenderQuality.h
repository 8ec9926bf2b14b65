#pragma once
#include <optional>
#include <string_view>

namespace eng {

// How much the renderer spends on a frame. Medium is the default: it keeps a frame on software GL
// within budget; low drops shadows, caustics, shafts and clouds and half the particles; high casts
// more shadows.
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
