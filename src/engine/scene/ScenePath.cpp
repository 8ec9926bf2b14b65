/*
 * Splits object paths into names and follows them down a tree. The names are views into the
 * caller's path text, which must outlive them.
 */
#include "engine/scene/ScenePath.h"

#include "engine/core/GameObject.h"

namespace eng {

bool isValidObjectName(std::string_view name) { return !name.empty() && name.find('/') == std::string_view::npos; }

std::optional<std::vector<std::string_view>> splitRelativePath(std::string_view path) {
  std::vector<std::string_view> names;
  if (path.empty()) return names;
  for (;;) {
    auto slash = path.find('/');
    // Without a slash the count is npos, so head takes all that is left.
    std::string_view head = path.substr(0, slash);
    if (head.empty()) return std::nullopt;
    names.push_back(head);
    if (slash == std::string_view::npos) return names;
    // "A/" leaves an empty rest here, which the next round rejects.
    path.remove_prefix(slash + 1);
  }
}

std::optional<std::vector<std::string_view>> splitScenePath(std::string_view path) {
  if (path.size() < 2 || path.front() != '/') return std::nullopt;
  return splitRelativePath(path.substr(1));
}

GameObject* followPath(GameObject& start, const std::vector<std::string_view>& names, size_t from) {
  GameObject* at = &start;
  for (size_t i = from; i < names.size() && at; ++i) {
    GameObject* next = nullptr;
    for (const auto& child : at->children())
      if (child->name() == names[i]) {
        next = child.get();
        break;
      }
    // A missing name sets null, which ends the loop and becomes the result.
    at = next;
  }
  return at;
}

}  // namespace eng
