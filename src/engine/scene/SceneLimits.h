#pragma once
#include <cstddef>

namespace eng {

// Bounds on scene and prefab files, which come from outside and are not trusted.
struct SceneLimits {
  static constexpr std::size_t kMaxFileBytes = 32u * 1024u * 1024u;
  // Checked on the raw text before parsing, so that no deep recursion ever starts.
  static constexpr int kMaxNesting = 64;
  // Prefabs inside prefabs; cycles are caught separately, this keeps long chains bounded.
  static constexpr int kMaxPrefabNesting = 16;
};

}  // namespace eng
