/*
 * Resolves a path one name at a time, first among the roots and then among the children of the
 * object just found. Short sibling lists are scanned, longer ones go through a name table kept in
 * tables_. The tables hold raw pointers, so the objects must outlive the index.
 */
#include "engine/scene/ObjectIndex.h"

#include "engine/core/GameObject.h"

namespace eng {

namespace {
GameObject* pointer(GameObject* o) { return o; }
GameObject* pointer(const std::unique_ptr<GameObject>& o) { return o.get(); }
}  // namespace

GameObject* ObjectIndex::find(const std::vector<std::string_view>& names) {
  // Null stands for the level above the roots, so an empty list of names returns null.
  GameObject* at = nullptr;
  for (std::string_view name : names) {
    at = child(at, name);
    if (!at) return nullptr;
  }
  return at;
}

GameObject* ObjectIndex::child(const GameObject* parent, std::string_view name) {
  if (!parent) return firstNamed(parent, roots_, name);
  return firstNamed(parent, parent->children(), name);
}

template <class List>
GameObject* ObjectIndex::firstNamed(const GameObject* parent, const List& list, std::string_view name) {
  if (list.size() <= kScanLimit) {
    for (const auto& o : list)
      if (pointer(o)->name() == name) return pointer(o);
    return nullptr;
  }
  const ByName& byName = table(parent, list);
  auto it = byName.find(name);
  return it == byName.end() ? nullptr : it->second;
}

template <class List>
const ObjectIndex::ByName& ObjectIndex::table(const GameObject* parent, const List& list) {
  auto [it, added] = tables_.try_emplace(parent);
  if (added) {
    it->second.reserve(list.size());
    // try_emplace ignores a name already present, which keeps the first sibling as a scan would.
    for (const auto& o : list) it->second.try_emplace(pointer(o)->name(), pointer(o));
  }
  return it->second;
}

}  // namespace eng
