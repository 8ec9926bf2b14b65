#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Scene.h"  // before SceneManager.h, which needs Scene complete
#include "engine/core/SceneManager.h"
#include "engine/scene/PrefabCache.h"
#include "engine/scene/PrefabSource.h"

namespace eng {

class Engine;

// Builds scenes and prefab templates from the JSON files under the assets folder (FORMAT.md). A file
// with a problem throws SceneLoadError "<file>: <JSON pointer>: <reason>" and leaves nothing of itself
// behind; prefabs it loaded successfully on the way stay cached.
class SceneLoader final : private PrefabSource {
 public:
  SceneLoader(Engine& engine, std::filesystem::path assetsRoot);

  // A detached scene, not yet mounted: no component has been called. `entry.file` is relative to the
  // assets folder or absolute.
  std::unique_ptr<Scene> load(const SceneEntry& entry, int buildIndex);
  // The template of a prefab file (relative to the assets folder), loaded on first use and never mounted.
  const GameObject& prefab(const std::string& file);
  // Makes `scenes` build its scenes with this loader, which must outlive that use.
  void install(SceneManager& scenes);

 private:
  GameObject& prefabFor(const std::string& file, LoadContext& referrer) override;
  GameObject& loadPrefab(const std::string& file, LoadContext& referrer, bool fromAnotherFile);
  std::unique_ptr<GameObject> buildPrefab(const std::string& key);
  std::filesystem::path locate(const std::string& file) const;

  Engine& engine_;
  std::filesystem::path root_;
  PrefabCache cache_;
};

}  // namespace eng
