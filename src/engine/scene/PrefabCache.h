#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

class GameObject;

// The loaded prefab templates, by normalised file name, and the chain of prefabs being loaded right now.
// Templates are detached and never mounted; the cache owns them.
class PrefabCache {
 public:
  PrefabCache() = default;
  PrefabCache(const PrefabCache&) = delete;
  PrefabCache& operator=(const PrefabCache&) = delete;
  ~PrefabCache();

  GameObject* find(const std::string& key) const;
  bool isLoading(const std::string& key) const;
  size_t loadingDepth() const { return loading_.size(); }
  // "a.json -> b.json -> a.json": the chain that would close a cycle through `key`.
  std::string cycleThrough(const std::string& key) const;

  void beginLoading(const std::string& key) { loading_.push_back(key); }
  // Ends the load of `key`, keeping its template; `abandon` ends it keeping nothing.
  GameObject& finishLoading(const std::string& key, std::unique_ptr<GameObject> tpl);
  void abandonLoading(const std::string& key);

 private:
  void stopLoading(const std::string& key);

  std::unordered_map<std::string, std::unique_ptr<GameObject>> templates_;
  std::vector<std::string> loading_;
};

}  // namespace eng
