/*
 * Looks up objects by path from the scene's roots and moves ownership of root trees in and out of
 * the scene.
 */
#include "engine/core/Scene.h"

#include <algorithm>

namespace eng {

GameObject* Scene::find(std::string_view path) const {
  if (!path.empty() && path.front() == '/') path.remove_prefix(1);
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (const auto& r : roots_) {
    if (r->name() != head) continue;
    if (slash == std::string_view::npos) return r.get();
    // Roots may share a name: if this one lacks the rest of the path, the next namesake is tried.
    if (GameObject* found = r->findChild(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

GameObject& Scene::addRoot(std::unique_ptr<GameObject> root) {
  root->scene_ = this;
  roots_.push_back(std::move(root));
  return *roots_.back();
}

// Hands ownership to the caller, or returns null if the object is not a root here.
std::unique_ptr<GameObject> Scene::takeRoot(GameObject& root) {
  auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& p) { return p.get() == &root; });
  if (it == roots_.end()) return nullptr;
  auto out = std::move(*it);
  roots_.erase(it);
  return out;
}

}  // namespace eng
