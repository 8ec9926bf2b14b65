/*
 * Keeps the object tree: parents own their children, a scene owns its roots, and each object owns
 * its components. Changes to the tree or to active flags first update the links and flags here,
 * then go through CoreAccess to the engine, which mounts subtrees and spreads the active state.
 * Objects that are not mounted only record the change.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "engine/core/CoreAccess.h"
#include "engine/core/Engine.h"

namespace eng {

GameObject::GameObject(Engine& engine, std::string name) : engine_(&engine), name_(std::move(name)) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // Only the object's own flag changes here; addChild reads it when the object joins a mounted
  // parent.
  if (!mounted_ || destroyPending_) return;
  // A root has no parent to hold it back, so it counts as having an active one.
  bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  CoreAccess::propagateActive(*engine_, *this, active && parentActive);
}

// Follows one name per level, taking the first child that matches and never trying a later one of
// the same name. For "A/B" it finds A, then B below it; a missing step or an empty path gives
// null.
GameObject* GameObject::findChild(std::string_view path) const {
  const GameObject* at = this;
  while (!path.empty() && at) {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (const auto& ch : at->children_)
      if (ch->name_ == head) {
        next = ch.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<GameObject*>(at == this ? nullptr : at);
}

void GameObject::linkParent(GameObject* parent) {
  parent_ = parent;
  transform_.parent_ = parent ? &parent->transform_ : nullptr;
  // Comes after both links are set, so the transform is notified with its new parent in place.
  transform_.changed();
}

void GameObject::setParent(GameObject* newParent, bool keepWorld) {
  if (newParent == parent_) return;
  // Walks up from the new parent, which catches both the object itself and its descendants.
  for (GameObject* p = newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // A detached root belongs to whoever holds it, and a root needs a scene to belong to.
  if (!ENG_VERIFY(parent_ || scene_, "setParent on a detached root object")) return;
  if (!ENG_VERIFY(newParent || scene_, "a detached object cannot become a scene root")) return;
  // The world pose must be read before relinking, as afterwards it would be computed from the new
  // parent.
  Vec3 pos = transform_.position();
  Quat rot = transform_.rotation();
  Vec3 scale = transform_.lossyScale();
  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  if (it == from.end()) return;
  // Ownership is moved out before the erase, which would otherwise destroy this object.
  auto self = std::move(*it);
  from.erase(it);
  linkParent(newParent);
  if (newParent) {
    newParent->children_.push_back(std::move(self));
    if (mounted_ && newParent->scene_ != scene_) CoreAccess::mountTree(*engine_, *this, *newParent->scene_);
  } else {
    scene_->roots_.push_back(std::move(self));
  }
  if (keepWorld) {
    transform_.setPosition(pos);
    transform_.setRotation(rot);
    Vec3 parentScale = newParent ? newParent->transform_.lossyScale() : Vec3(1);
    // World scale 2 under a parent of scale 4 gives local scale 0.5. The floor avoids dividing by
    // zero.
    transform_.setLocalScale(scale / glm::max(parentScale, Vec3(1e-6f)));
  }
  if (mounted_) {
    bool parentActive = newParent ? newParent->activeInHierarchy_ : true;
    // The new parent may differ in active state, so the subtree is updated even if its own flag is
    // unchanged.
    CoreAccess::propagateActive(*engine_, *this, activeSelf_ && parentActive);
  }
}

GameObject& GameObject::addChild(std::unique_ptr<GameObject> child) {
  GameObject& c = *child;
  c.linkParent(this);
  c.scene_ = scene_;
  children_.push_back(std::move(child));
  if (mounted_) {
    // The child is already linked and owned here when it is mounted, and activation follows
    // mounting.
    CoreAccess::mountTree(*engine_, c, *scene_);
    CoreAccess::propagateActive(*engine_, c, c.activeSelf_ && activeInHierarchy_);
  }
  return c;
}

size_t GameObject::siblingIndex() const {
  if (!ENG_VERIFY(parent_ || scene_, "siblingIndex of a detached root object")) return 0;
  const auto& list = parent_ ? parent_->children_ : scene_->roots_;
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == this) return i;
  return 0;
}

Component* GameObject::addComponent(const TypeInfo& type) {
  auto c = type.create();
  // Type and owner are set before activation, so the engine receives a complete component. On an
  // inactive or detached object activation is left for later.
  CoreAccess::type(*c) = &type;
  CoreAccess::object(*c) = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  if (mounted_ && activeInHierarchy_) CoreAccess::activateComponent(*engine_, *raw);
  return raw;
}

Component* GameObject::componentOfType(std::string_view typeName) const {
  for (const auto& c : components_)
    if (c->typeName() == typeName) return c.get();
  return nullptr;
}

void GameObject::sendMessage(const std::string& op, const Arg& arg, bool requireReceiver) {
  if (!mounted_ || !activeInHierarchy_) return;
  bool received = false;
  // Indexed, with the size read again each time: an operation may add a component and move the
  // vector's storage. The added one is then reached too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (!c.type().operation(op)) continue;
    // Having the operation counts as receiving, even if the call fails, so a failure is logged
    // once and not also as a missing receiver.
    received = true;
    std::string why;
    if (!callOperation(c, op, arg, &why)) engine_->log().error(why);
  }
  if (!received && requireReceiver) engine_->log().error("SendMessage " + op + " has no receiver on object " + name_);
}

}  // namespace eng
