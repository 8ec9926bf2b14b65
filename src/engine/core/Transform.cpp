#include "engine/core/Transform.h"

#include "engine/core/GameObject.h"

namespace eng {

Transform* Transform::parent() const {
  GameObject* p = owner_->parent();
  return p ? &p->transform() : nullptr;
}

Transform* Transform::child(size_t index) const {
  GameObject* c = owner_->child(index);
  return c ? &c->transform() : nullptr;
}

size_t Transform::childCount() const { return owner_->childCount(); }

Transform* Transform::find(std::string_view path) const {
  GameObject* c = owner_->findChild(path);
  return c ? &c->transform() : nullptr;
}

Mat4 Transform::localToWorld() const {
  Mat4 m = localMatrix();
  for (Transform* p = parent(); p; p = p->parent()) m = p->localMatrix() * m;
  return m;
}

Vec3 Transform::position() const {
  Transform* p = parent();
  return p ? p->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
  Quat r = localRotation_;
  for (Transform* p = parent(); p; p = p->parent()) r = p->localRotation_ * r;
  return r;
}

Vec3 Transform::lossyScale() const {
  Vec3 s = localScale_;
  for (Transform* p = parent(); p; p = p->parent()) s *= p->localScale_;
  return s;
}

Vec3 Transform::transformPoint(Vec3 local) const { return Vec3(localToWorld() * Vec4(local, 1.f)); }

Vec3 Transform::inverseTransformPoint(Vec3 world) const { return Vec3(worldToLocal() * Vec4(world, 1.f)); }

void Transform::setPosition(Vec3 world) {
  Transform* p = parent();
  localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

void Transform::setRotation(Quat world) {
  Transform* p = parent();
  localRotation_ = glm::normalize(p ? glm::inverse(p->rotation()) * world : world);
}

void Transform::setPositionAndRotation(Vec3 pos, Quat rot) {
  setPosition(pos);
  setRotation(rot);
}

void Transform::translate(Vec3 delta, Space space) {
  setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(Vec3 eulerDegrees, Space space) {
  Quat q = fromEuler(eulerDegrees);
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * q);
  } else {
    setRotation(q * rotation());
  }
}

void Transform::rotate(Vec3 axis, float degrees, Space space) {
  if (space == Space::Self) {
    localRotation_ = glm::normalize(localRotation_ * angleAxis(degrees, axis));
  } else {
    setRotation(angleAxis(degrees, axis) * rotation());
  }
}

void Transform::rotateAround(Vec3 point, Vec3 axis, float degrees) {
  Quat q = angleAxis(degrees, axis);
  setPosition(point + q * (position() - point));
  setRotation(q * rotation());
}

void Transform::lookAt(Vec3 worldTarget, Vec3 worldUp) {
  Vec3 dir = worldTarget - position();
  if (glm::dot(dir, dir) < 1e-12f) return;
  setRotation(lookRotation(dir, worldUp));
}

}  // namespace eng
