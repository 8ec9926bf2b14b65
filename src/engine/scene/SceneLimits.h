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
  // What one scene may create, prefab instances included: a small file naming a big prefab many times
  // must not cost without bound. Colliders are the costly kind (every one is a physics proxy).
  static constexpr std::size_t kMaxObjects = 50'000;
  static constexpr std::size_t kMaxColliders = 10'000;
};

}  // namespace eng
