#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace eng {

class Engine;
class Scene;
struct TypeInfo;

// A node of the scene graph: name, tag, own active flag, transform, ordered children and components.
// Objects built by the scene loader or held as templates are detached: no callback reaches them until
// the engine mounts them into a scene.
class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(std::string_view t) const { return tag_ == t; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  GameObject* parent() const { return parent_; }
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
  // "A/B/C" relative to this object, by names, active or not.
  GameObject* findChild(std::string_view path) const;
  // Re-parents; keeps the world pose unless `keepWorld` is false. nullptr makes it a root of its scene.
  void setParent(GameObject* newParent, bool keepWorld = true);
  // Appends a detached object tree as the last child; on a mounted object it comes to life at once.
  GameObject& addChild(std::unique_ptr<GameObject> child);
  // Siblings order, as in the scene file.
  size_t siblingIndex() const;

  Component* addComponent(const TypeInfo& type);
  template <class T>
  T* addComponent();
  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  Component* componentOfType(std::string_view typeName) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls the operation on every component that has it, synchronously; inactive objects get nothing.
  void sendMessage(const std::string& op, const Arg& arg = {}, bool requireReceiver = true);

  Engine& engine() const { return *engine_; }
  Scene* scene() const { return scene_; }
  bool isMounted() const { return mounted_; }
  bool destroyPending() const { return destroyPending_; }
  const Lifetime& lifetime() const { return life_; }

 private:
  friend class Engine;
  friend class Scene;

  template <class T, class Fn>
  void visitTree(bool includeInactive, Fn&& fn) const;
  // The one way the parent changes, so that the transform follows.
  void linkParent(GameObject* parent);

  Engine* engine_;
  Scene* scene_ = nullptr;
  GameObject* parent_ = nullptr;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool mounted_ = false;
  bool destroyPending_ = false;
  Transform transform_{*this};
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Lifetime life_;
};

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T, class Fn>
void GameObject::visitTree(bool includeInactive, Fn&& fn) const {
  if (!includeInactive && !activeInHierarchy_ && mounted_) return;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()))
      if (!fn(t)) return;
  for (const auto& ch : children_) ch->visitTree<T>(includeInactive, fn);
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  visitTree<T>(includeInactive, [&](T* t) {
    if (!found) found = t;
    return !found;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  visitTree<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return true;
  });
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (T* t = o->getComponent<T>()) return t;
  return nullptr;
}

}  // namespace eng
