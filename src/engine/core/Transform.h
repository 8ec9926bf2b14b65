#pragma once
#include <cstdint>
#include <string_view>

#include "engine/math/Math.h"

namespace eng {

class GameObject;
class TransformWatcher;

enum class Space { Self, World };

// Position, rotation and scale of an object relative to its parent. World values are worked out through
// the parent chain when first asked for after a change and kept until this transform or a parent changes.
class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }
  Transform* parent() const { return parent_; }
  Transform* child(size_t index) const;
  size_t childCount() const;
  Transform* find(std::string_view path) const;

  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  void setLocalPosition(Vec3 p) {
    localPosition_ = p;
    changed();
  }
  void setLocalRotation(Quat r) {
    localRotation_ = glm::normalize(r);
    changed();
  }
  void setLocalScale(Vec3 s) {
    localScale_ = s;
    changed();
  }
  Vec3 localEulerAngles() const { return toEuler(localRotation_); }
  void setLocalEulerAngles(Vec3 degrees) {
    localRotation_ = fromEuler(degrees);
    changed();
  }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 lossyScale() const;
  void setPosition(Vec3 world);
  void setRotation(Quat world);
  void setPositionAndRotation(Vec3 p, Quat r);
  Vec3 eulerAngles() const { return toEuler(rotation()); }
  void setEulerAngles(Vec3 degrees) { setRotation(fromEuler(degrees)); }

  Vec3 forward() const { return eng::forward(rotation()); }
  Vec3 right() const { return eng::right(rotation()); }
  Vec3 up() const { return eng::up(rotation()); }

  Mat4 localMatrix() const { return trs(localPosition_, localRotation_, localScale_); }
  Mat4 localToWorld() const;
  Mat4 worldToLocal() const;
  Vec3 transformPoint(Vec3 local) const;
  Vec3 inverseTransformPoint(Vec3 world) const;
  Vec3 transformDirection(Vec3 local) const { return rotation() * local; }
  Vec3 inverseTransformDirection(Vec3 world) const { return glm::inverse(rotation()) * world; }

  void translate(Vec3 delta, Space space = Space::Self);
  void rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void rotate(Vec3 axis, float degrees, Space space = Space::Self);
  // Turns about a world axis through `point`, moving the position with it.
  void rotateAround(Vec3 point, Vec3 axis, float degrees);
  void lookAt(Vec3 worldTarget, Vec3 worldUp = {0, 1, 0});

  // Grows whenever the world pose may have changed: a move of this transform or of a parent, or a new
  // parent. Two equal readings mean the world pose stayed the same in between.
  uint32_t changeCount() const;
  // One watcher per transform (or none); it must outlive the watch or be removed first.
  void setWatcher(TransformWatcher* watcher) { watcher_ = watcher; }
  TransformWatcher* watcher() const { return watcher_; }

 private:
  friend class GameObject;  // re-parenting
  friend class Engine;      // attaching copies

  // Marks the kept world values of this transform and everything below it out of date.
  void changed();
  void refresh() const;
  const Mat4& worldMatrix() const;

  GameObject* owner_;
  Transform* parent_ = nullptr;  // the parent object's, kept here so that reads stay on this transform
  Vec3 localPosition_{0, 0, 0};
  Quat localRotation_{1, 0, 0, 0};
  Vec3 localScale_{1, 1, 1};

  // Out of date here means out of date below too, so a change stops at the first stale transform.
  mutable bool stale_ = true;
  mutable bool matrixStale_ = true;
  mutable bool inverseStale_ = true;
  uint32_t changes_ = 0;
  TransformWatcher* watcher_ = nullptr;
  mutable Mat4 world_{1.f};
  mutable Mat4 inverse_{1.f};
  mutable Quat worldRotation_{1, 0, 0, 0};
  mutable Vec3 worldScale_{1, 1, 1};
};

}  // namespace eng
