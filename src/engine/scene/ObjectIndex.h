#pragma once
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

class GameObject;

// Finds objects by scene path in time independent of how many siblings they have: the children of an
// object are indexed by name the first time a path goes through it. The first object of a name wins, as
// in a scan. Names must not change while the index is in use.
class ObjectIndex {
 public:
  explicit ObjectIndex(const std::vector<GameObject*>& roots) : roots_(roots) {}

  // The first name picks a root, the rest follow children; nullptr when a name is missing.
  GameObject* find(const std::vector<std::string_view>& names);

 private:
  using ByName = std::unordered_map<std::string_view, GameObject*>;
  // Below this many siblings a scan is cheaper than building a table.
  static constexpr size_t kScanLimit = 8;

  GameObject* child(const GameObject* parent, std::string_view name);
  template <class List>
  GameObject* firstNamed(const GameObject* parent, const List& list, std::string_view name);
  template <class List>
  const ByName& table(const GameObject* parent, const List& list);

  const std::vector<GameObject*>& roots_;
  std::unordered_map<const GameObject*, ByName> tables_;  // nullptr keys the roots
};

}  // namespace eng
