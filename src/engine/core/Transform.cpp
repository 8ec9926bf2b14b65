/*
 * Works out world poses from local ones on demand and turns world-space requests into local
 * values. A local setter stores its value and calls changed(), which flags this transform and
 * those below it; the next world read that needs the parent chain goes through refresh(), which
 * combines the parent's values with the local ones. World setters convert through the parent and
 * end in the local setters.
 */
#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"
#include "engine/core/TransformWatcher.h"

namespace eng {

Transform* Transform::child(size_t index) const {
  GameObject* c = owner_->child(index);
  return c ? &c->transform() : nullptr;
}

size_t Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::find(std::string_view path) const {
  GameObject* c = owner_->findChild(path);
  return c ? &c->transform() : nullptr;
}

void Transform::changed() {
  // Moves made while stale are neither counted nor reported: two setLocalPosition() calls with no
  // refresh() between them raise changes_ by one at most.
  if (stale_) return;
  stale_ = true;
  inverseStale_ = true;
  ++changes_;
  if (watcher_) watcher_->transformMoved();
  for (const auto& c : owner_->children()) c->transform().changed();
}

// A root's world values are its local ones, so it keeps only its matrix, and that only when asked.
void Transform::refresh() const {
  if (!stale_) return;
  stale_ = false;
  if (!parent_) {
    matrixStale_ = true;
    return;
  }
  // worldMatrix() refreshes the parent too, which keeps the rule that a fresh transform has fresh
  // ancestors; changed() relies on it to stop early.
  world_ = parent_->worldMatrix() * localMatrix();
  worldRotation_ = parent_->rotation() * localRotation_;
  worldScale_ = parent_->lossyScale() * localScale_;
  matrixStale_ = false;
}

const Mat4& Transform::worldMatrix() const {
  refresh();
  if (matrixStale_) {
    world_ = localMatrix();
    matrixStale_ = false;
  }
  return world_;
}

uint32_t Transform::changeCount() const {
  // Clears stale_, so the next move gets past the early return in changed() and is counted and
  // reported.
  refresh();
  return changes_;
}

Mat4 Transform::localToWorld() const { return worldMatrix(); }

Mat4 Transform::worldToLocal() const {
  const Mat4& world = worldMatrix();
  if (inverseStale_) {
    inverse_ = glm::inverse(world);
    inverseStale_ = false;
  }
  return inverse_;
}

Vec3 Transform::position() const {
  if (!parent_) return localPosition_;
  refresh();
  return Vec3(world_[3]);
}

Quat Transform::rotation() const {
  if (!parent_) return localRotation_;
  refresh();
  return worldRotation_;
}

Vec3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  refresh();
  return worldScale_;
}

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(worldMatrix() * Vec4(local, 1.f)); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1.f)); }

void Transform::setPosition(Vec3 world) {
  Transform* p = parent();
  setLocalPosition(p ? p->inverseTransformPoint(world) : world);
}

void Transform::setRotation(Quat world) {
  Transform* p = parent();
  setLocalRotation(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::setPositionAndRotation(Vec3 pos, Quat rot) {
  setPosition(pos);
  setRotation(rot);
}

void Transform::translate(Vec3 delta, Space space) {
  // Self turns the delta by the world rotation but does not scale it: a step of length 2 stays 2
  // world units long.
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  Quat q = fromEuler(eulerDegrees);
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
  if (space == Space::Self) {
    setLocalRotation(localRotation_ * angleAxis(degrees, axis));
  } else {
    setRotation(angleAxis(degrees, axis) * rotation());
  }
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat q = angleAxis(degrees, axis);
  // With point (1,0,0), position (3,0,0) and 180 degrees about Y, the offset (2,0,0) becomes
  // (-2,0,0), giving position (-1,0,0).
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
  Vec3 dir = worldTarget - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (glm::dot(dir, dir) < 1e-12f) return;
  setRotation(lookRotation(dir, worldUp));
}

}  // namespace eng
