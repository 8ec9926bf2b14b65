#include "engine/audio/Spatial.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace eng {

StereoGain spatialGain(const Listener& listener, Vec3 source) {
  const Vec3 offset = source - listener.position;
  const float distance = glm::length(offset);
  if (distance >= kSilentBeyond) return {0, 0};
  float level = kFullVolumeWithin / std::max(distance, kFullVolumeWithin);
  // The last quarter of the range fades to nothing, so a source does not cut out at the edge.
  level *= std::clamp((kSilentBeyond - distance) / (kSilentBeyond * 0.25f), 0.0f, 1.0f);
  const float side = distance > 1e-3f ? std::clamp(glm::dot(offset / distance, listener.right), -1.0f, 1.0f) : 0.0f;
  return {level * (side > 0 ? 1 - kFarEarCut * side : 1), level * (side < 0 ? 1 + kFarEarCut * side : 1)};
}

}  // namespace eng
