/*
 * Keeps finished templates apart from the stack of loads still open. A key moves from loading_ to
 * templates_ only through finishLoading, so a half-built prefab is never found.
 */
#include "engine/scene/PrefabCache.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace eng {

PrefabCache::~PrefabCache() = default;

GameObject* PrefabCache::find(const std::string& key) const {
  auto it = templates_.find(key);
  return it == templates_.end() ? nullptr : it->second.get();
}

bool PrefabCache::isLoading(const std::string& key) const {
  return std::find(loading_.begin(), loading_.end(), key) != loading_.end();
}

std::string PrefabCache::cycleThrough(const std::string& key) const {
  std::string chain;
  auto it = std::find(loading_.begin(), loading_.end(), key);
  for (; it != loading_.end(); ++it) chain += *it + " -> ";
  return chain + key;
}

GameObject& PrefabCache::finishLoading(const std::string& key, std::unique_ptr<GameObject> tpl) {
  stopLoading(key);
  auto& slot = templates_[key];
  // The map holds pointers, so the returned reference survives later rehashing.
  slot = std::move(tpl);
  return *slot;
}

void PrefabCache::abandonLoading(const std::string& key) { stopLoading(key); }

void PrefabCache::stopLoading(const std::string& key) {
  // Only the innermost load can end, so nested loads must close in reverse order.
  if (!loading_.empty() && loading_.back() == key) loading_.pop_back();
}

}  // namespace eng
