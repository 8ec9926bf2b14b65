/*
 * Mirrors registered colliders and bodies into a Bullet world and a separate broadphase, and runs
 * the simulation step. Registration creates and queues entries; sync later carries transforms and
 * settings across. A step syncs, sets velocities or kinematic targets, lets Bullet move the
 * bodies, writes poses back to the transforms and passes overlapping pairs to the tracker.
 * Raycasts read the broadphase and need only the collider part of the sync. Replaced shapes and
 * dropped watches stay in retired lists until a full sync ends, because other structures may still
 * point to them.
 */
#include "engine/physics/PhysicsScene.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/BodyMotion.h"
#include "engine/physics/BulletShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/ShapeQueries.h"

namespace eng {

namespace {

// Keeps the inverse mass finite; Bullet would also treat a mass of 0 as static.
constexpr float kMinMass = 1e-7f;
// Serves both as a distance and as the shortfall allowed in the quaternion dot product.
constexpr float kPoseTolerance = 1e-5f;

// Through the transforms, which a sync reads anyway, rather than the objects.
size_t ancestryOf(const GameObject& o) {
  // Mixes the parent addresses in order, so reparenting anywhere above the object changes the
  // value, hash collisions aside. An object without a parent gives 0.
  size_t h = 0;
  for (const Transform* p = o.transform().parent(); p; p = p->parent())
    h = (h * 1000003u) ^ reinterpret_cast<uintptr_t>(p);
  return h;
}

// Removal in constant time: the last element takes the freed slot and gets its index, so list
// order is not kept. The item is destroyed here, so other pointers to it must be dropped first.
template <class T>
void eraseIndexed(std::vector<std::unique_ptr<T>>& list, T& item) {
  size_t i = item.index;
  std::swap(list[i], list.back());
  list[i]->index = i;
  list.pop_back();
}

bool samePose(const btTransform& a, const btTransform& b) {
  // The absolute value below treats q and -q as the same rotation.
  return (a.getOrigin() - b.getOrigin()).length2() <= kPoseTolerance * kPoseTolerance &&
         std::abs(a.getRotation().dot(b.getRotation())) >= 1 - kPoseTolerance;
}

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// How far along the ray it leaves the box; none when it never passes through it.
std::optional<float> exitDistance(const Aabb& box, Vec3 origin, Vec3 dir) {
  // The ray is inside the box between its latest entry and its earliest exit over the three axes.
  // For a box from 0 to 1 and a ray from x = -2 along +X these are 2 and 3. Starting at 0 rejects
  // boxes behind the origin.
  float tNear = 0;
  float tFar = std::numeric_limits<float>::infinity();
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this pair of faces never crosses them, so it is either between them all
    // along or misses; dividing would be by zero.
    if (dir[i] == 0) {
      if (origin[i] < box.min[i] || origin[i] > box.max[i]) return std::nullopt;
      continue;
    }
    float t1 = (box.min[i] - origin[i]) / dir[i];
    float t2 = (box.max[i] - origin[i]) / dir[i];
    tNear = std::max(tNear, std::min(t1, t2));
    tFar = std::min(tFar, std::max(t1, t2));
  }
  if (tFar < tNear) return std::nullopt;
  return tFar;
}

}  // namespace

PhysicsScene::PhysicsScene() = default;

PhysicsScene::~PhysicsScene() {
  // Components may already be gone here: only backend objects are touched, and each leaves its world
  // before the worlds go.
  for (auto& e : colliders_) {
    broadphase_.remove(*e);
    if (e->solid) dynamics_.removeStatic(*e->solid);
  }
  for (auto& b : bodies_)
    if (b->inWorld) dynamics_.removeBody(*b->rigid);
}

// ---- registration ----

void PhysicsScene::addCollider(Collider& c) {
  if (c.link_.entry) return;
  auto e = std::make_unique<ColliderEntry>();
  e->collider = &c;
  e->object = &c.gameObject();
  e->serial = ++nextSerial_;
  e->index = colliders_.size();
  // The raw pointers handed out here stay valid, since the later move into the list transfers
  // ownership and not the entry itself.
  c.link_.entry = e.get();
  bySerial_[e->serial] = e.get();
  watch(*e);
  queue(*e);
  colliders_.push_back(std::move(e));
}

void PhysicsScene::removeCollider(Collider& c) {
  ColliderEntry* e = c.link_.entry;
  if (!e) return;
  // Everything that refers to the entry lets go of it before eraseIndexed destroys it at the end.
  detachFromBody(*e);
  broadphase_.remove(*e);
  if (e->solid) dynamics_.removeStatic(*e->solid);
  // The body's compound can refer to this shape until the next sync rebuilds it.
  if (e->shape) retired_.push_back(std::move(e->shape));
  unwatch(*e);
  if (e->queued) std::erase(queued_, e);
  bySerial_.erase(e->serial);
  c.link_.entry = nullptr;
  eraseIndexed(colliders_, *e);
}

void PhysicsScene::addBody(Rigidbody& b) {
  if (b.live_.entry) return;
  auto e = std::make_unique<BodyEntry>();
  e->body = &b;
  e->index = bodies_.size();
  // Placeholder mass and shape without a motion state; the first sync finds the entry unconfigured
  // and rebuilds it with the real values.
  btRigidBody::btRigidBodyConstructionInfo info(1, nullptr, &dynamics_.emptyShape());
  e->rigid = std::make_unique<btRigidBody>(info);
  e->rigid->setSleepingThresholds(0, 0);  // sleeping follows our own rule
  b.live_.entry = e.get();
  // Colliders registered earlier may belong to this body now instead of a higher one or none, so
  // they search again.
  for (Collider* c : b.gameObject().getComponentsInChildren<Collider>(true))
    if (c->link_.entry) {
      c->link_.entry->needsResolve = true;
      queue(*c->link_.entry);
    }
  bodies_.push_back(std::move(e));
}

void PhysicsScene::removeBody(Rigidbody& b) {
  BodyEntry* e = b.live_.entry;
  if (!e) return;
  if (e->inWorld) dynamics_.removeBody(*e->rigid);
  // The colliders outlive their body: the next sync finds them another one or makes the solid ones
  // static.
  for (ColliderEntry* c : e->colliders) {
    c->body = nullptr;
    c->inCompound = false;
    c->needsResolve = true;
    queue(*c);
  }
  // Cleared so that resolveBody no longer finds this body on its way up.
  b.live_.entry = nullptr;
  eraseIndexed(bodies_, *e);
}

// Searches from the collider's object upwards for the nearest body registered with the scene and
// moves the entry to that body's list. An unchanged result returns early, which spares the
// compound a rebuild.
void PhysicsScene::resolveBody(ColliderEntry& e) {
  e.needsResolve = false;
  // Stored before any return, so syncOne does not search again until the parent chain changes.
  e.ancestry = ancestryOf(e.collider->gameObject());
  BodyEntry* found = nullptr;
  for (GameObject* o = &e.collider->gameObject(); o && !found; o = o->parent())
    for (const auto& c : o->components())
      if (auto* rb = dynamic_cast<Rigidbody*>(c.get()); rb && rb->live_.entry) {
        found = rb->live_.entry;
        break;
      }
  if (found == e.body) return;
  detachFromBody(e);
  if (!found) return;
  e.body = found;
  found->colliders.push_back(&e);
  found->structureDirty = true;
}

void PhysicsScene::detachFromBody(ColliderEntry& e) {
  if (!e.body) return;
  std::erase(e.body->colliders, &e);
  // A trigger is not part of the compound, so its leaving needs no rebuild.
  if (e.inCompound) e.body->structureDirty = true;
  e.inCompound = false;
  e.body = nullptr;
}

// Only marks and queues, so several setter calls between two syncs cost one update.
void PhysicsScene::colliderChanged(Collider& c) {
  if (ColliderEntry* e = c.link_.entry) {
    e->settingsDirty = true;
    queue(*e);
  }
}

// Colliders on one object share a single watch and form a linked list on it, newest first.
void PhysicsScene::watch(ColliderEntry& e) {
  Transform& t = e.object->transform();
  auto& w = watches_[&t];
  if (!w) {
    w = std::make_unique<TransformWatch>();
    w->transform = &t;
    // The list that syncQueued drains.
    w->moved = &moved_;
    t.setWatcher(w.get());
  }
  e.nextInWatch = w->first;
  w->first = &e;
  e.watch = w.get();
}

void PhysicsScene::unwatch(ColliderEntry& e) {
  TransformWatch* w = e.watch;
  e.watch = nullptr;
  // Walking the links instead of the entries makes removing the first one no special case.
  for (ColliderEntry** link = &w->first; *link; link = &(*link)->nextInWatch)
    if (*link == &e) {
      *link = e.nextInWatch;
      break;
    }
  if (w->first) return;
  w->transform->setWatcher(nullptr);
  auto it = watches_.find(w->transform);
  // moved_ may still hold this watch, so it lives on until a sync has drained that list; with no
  // first entry it leads to no collider.
  retiredWatches_.push_back(std::move(it->second));
  watches_.erase(it);
}

void PhysicsScene::queue(ColliderEntry& e) {
  // The flag keeps an entry from being listed twice.
  if (e.queued) return;
  e.queued = true;
  queued_.push_back(&e);
}

// ---- sync from transforms and settings ----

void PhysicsScene::sync() {
  // Bodies go first because colliders measure their local pose against the body's stored pose.
  // Compounds follow once every queued or moved collider has its new shape and pose.
  for (auto& b : bodies_) syncBody(*b);
  syncQueued();
  for (auto& b : bodies_) {
    if (b->structureDirty) {
      rebuildBody(*b);
    } else if (b->childPosesDirty) {
      updateChildPoses(*b);
    }
  }
  // Compounds that used a replaced shape have been rebuilt by now, so the old shapes can be freed.
  retired_.clear();
  retiredWatches_.clear();
}

void PhysicsScene::syncQueued() {
  // New and changed colliders reach the backend in registration order, as a pass over all would take them.
  std::sort(queued_.begin(), queued_.end(),
            [](const ColliderEntry* a, const ColliderEntry* b) { return a->index < b->index; });
  for (ColliderEntry* e : queued_) syncOne(*e);
  queued_.clear();
  for (size_t i = 0; i < moved_.size(); ++i) {
    TransformWatch& w = *moved_[i];
    w.queued = false;
    for (ColliderEntry* e = w.first; e; e = e->nextInWatch) syncOne(*e);
  }
  moved_.clear();
}

void PhysicsScene::syncOne(ColliderEntry& e) {
  e.queued = false;
  // Reparenting does not set the flag, so the parent chain is compared as well.
  if (e.needsResolve || ancestryOf(*e.object) != e.ancestry) resolveBody(e);
  syncCollider(e);
}

void PhysicsScene::syncBody(BodyEntry& b) {
  Rigidbody& rb = *b.body;
  float mass = std::max(rb.mass(), kMinMass);
  // Inertia, collision flags and world membership depend on these values, so a change takes the
  // full rebuild.
  if (!b.configured || rb.isKinematic() != b.kinematic || mass != b.mass) {
    b.configured = true;
    b.kinematic = rb.isKinematic();
    b.mass = mass;
    b.structureDirty = true;
  }
  if (rb.constraints() != b.constraints) {
    b.constraints = rb.constraints();
    applyConstraints(b);
  }
  const Transform& t = rb.transform();
  const uint32_t changes = t.changeCount();
  // The count is a quick filter; the comparison of values further down ignores writes that left
  // the pose as it was.
  if (b.placed && changes == b.changes) return;
  b.changes = changes;
  Vec3 p = t.position();
  Quat q = t.rotation();
  if (b.placed && p == b.position && q == b.rotation) return;
  // The first placement is not a move and so wakes nothing.
  if (b.placed) rb.wakeUp();  // a script moved it
  teleport(b, p, q);
}

// Runs from the sync and again from writeBack, so each stage compares with the stored state and
// works only on a difference.
void PhysicsScene::syncCollider(ColliderEntry& e) {
  Collider& c = *e.collider;
  const Transform& t = e.object->transform();
  t.changeCount();  // a read that refreshes the transform, so that its next move is heard
  Vec3 p = t.position();
  Quat q = t.rotation();
  Vec3 s = t.lossyScale();
  bool reshape = e.settingsDirty || !e.shape || s != e.objectScale;
  ShapeForm form = reshape ? c.shapeForm(s) : e.world.form;
  if (e.settingsDirty) e.trigger = c.isTrigger();
  e.settingsDirty = false;
  // A setter need not change the form: flipping the trigger flag marks the settings but keeps the
  // shape.
  bool shapeReplaced = !e.shape || !(form == e.world.form);
  bool moved = shapeReplaced || !e.placed || p != e.objectPosition || q != e.objectRotation || s != e.objectScale;
  if (shapeReplaced) {
    // A static object or a compound may still hold the old shape at this point.
    if (e.shape) retired_.push_back(std::move(e.shape));
    e.shape = makeShape(form);
  }
  Vec3 displacement(0);
  if (moved) {
    e.placed = true;
    e.objectPosition = p;
    e.objectRotation = q;
    e.objectScale = s;
    // The form's centre is already scaled, so it only needs turning; world.position is the shape's
    // centre, not the object's origin.
    const Vec3 centre = p + q * form.center;
    displacement = centre - e.world.position;
    e.world = WorldShape{form, centre, q};
  }
  // A leaf is filed under a body, so a change of body needs a new one even if nothing moved.
  if (!e.leaf || e.leafBody != e.body) {
    broadphase_.insert(e);
  } else if (moved) {
    broadphase_.move(e, displacement);
  }
  syncStaticSolid(e, shapeReplaced, moved);
  if (!e.body) return;
  bool wantsCompound = !e.trigger;
  if (wantsCompound != e.inCompound || (shapeReplaced && e.inCompound)) {
    e.body->structureDirty = true;
  } else if (moved && e.inCompound && !samePose(localToBody(*e.body, e), e.localToBody)) {
    // A collider carried along by its body keeps its local pose within the tolerance, so ordinary
    // motion leaves the compound alone.
    e.body->childPosesDirty = true;
  }
}

// Keeps a static object only while the collider is neither a trigger nor part of a body. A new
// shape replaces the object, while a mere move updates it in place.
void PhysicsScene::syncStaticSolid(ColliderEntry& e, bool shapeReplaced, bool moved) {
  bool wanted = !e.trigger && !e.body;
  if (e.solid && (!wanted || shapeReplaced)) {
    dynamics_.removeStatic(*e.solid);
    e.solid.reset();
  }
  if (!wanted) return;
  if (!e.solid) {
    e.solid = std::make_unique<btCollisionObject>();
    e.solid->setCollisionShape(e.shape.get());
    e.solid->setWorldTransform(toBt(e.world));
    e.solid->setUserPointer(&e);
    dynamics_.addStatic(*e.solid);
  } else if (moved) {
    e.solid->setWorldTransform(toBt(e.world));
    dynamics_.moved(*e.solid);
  }
}

btTransform PhysicsScene::localToBody(const BodyEntry& b, const ColliderEntry& e) const {
  // The inverse turns world differences into the body's frame: for an unrotated body at x = 1, a
  // shape centred at x = 3 sits at local x = 2. Shapes are already in world units, so no scale
  // enters.
  Quat inv = glm::inverse(b.rotation);
  return toBt(inv * (e.world.position - b.position), inv * e.world.rotation);
}

void PhysicsScene::rebuildBody(BodyEntry& b) {
  b.structureDirty = false;
  b.childPosesDirty = false;
  btRigidBody& r = *b.rigid;
  if (b.inWorld) {
    // The body leaves the world before its shape and flags change and is added again at the end,
    // so the world files it under the new settings.
    dynamics_.removeBody(r);
    b.inWorld = false;
  }
  auto compound = std::make_unique<btCompoundShape>(false);
  for (ColliderEntry* c : b.colliders) {
    c->inCompound = !c->trigger && c->shape;
    if (!c->inCompound) continue;
    c->localToBody = localToBody(b, *c);
    // updateChildPoses relies on this index; it holds because children are only added here and the
    // compound is always replaced as a whole.
    c->childIndex = compound->getNumChildShapes();
    compound->addChildShape(c->localToBody, c->shape.get());
  }
  bool solid = compound->getNumChildShapes() > 0;
  // The body must refer to the new shape before the assignment below frees the old compound.
  r.setCollisionShape(solid ? static_cast<btCollisionShape*>(compound.get()) : &dynamics_.emptyShape());
  b.compound = std::move(compound);

  // Drops the flags decided here but keeps the others. Bullet marks a body static when its mass is
  // set to 0, so that flag can remain from a kinematic phase.
  int flags =
      r.getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                                btCollisionObject::CF_STATIC_OBJECT);
  if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  // A dynamic body without solid colliders still moves but collides with nothing.
  if (!solid) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  r.setCollisionFlags(flags);
  if (b.kinematic) {
    r.setMassProps(0, btVector3(0, 0, 0));
  } else {
    btVector3 inertia(b.mass / 6, b.mass / 6, b.mass / 6);  // a unit cube when there is no solid shape
    if (solid) b.compound->calculateLocalInertia(b.mass, inertia);
    r.setMassProps(b.mass, inertia);
  }
  r.updateInertiaTensor();
  applyConstraints(b);
  bool asleep = !b.kinematic && b.body->isSleeping();
  // DISABLE_DEACTIVATION stops Bullet from applying its own sleep rule, and a sleeping body stays
  // asleep through a rebuild. The forced call is needed because the plain setter cannot leave that
  // state.
  r.forceActivationState(asleep ? ISLAND_SLEEPING : DISABLE_DEACTIVATION);
  // A kinematic body without a solid collider has nothing to push: it stays out of the dynamics world.
  if (!b.kinematic || solid) {
    dynamics_.addBody(r);
    b.inWorld = true;
  }
}

void PhysicsScene::updateChildPoses(BodyEntry& b) {
  b.childPosesDirty = false;
  for (ColliderEntry* c : b.colliders) {
    if (!c->inCompound) continue;
    btTransform t = localToBody(b, *c);
    if (samePose(t, c->localToBody)) continue;
    c->localToBody = t;
    // The last argument postpones the bounds, which are recomputed once after the loop.
    b.compound->updateChildTransform(c->childIndex, t, false);
  }
  b.compound->recalculateLocalAabb();
  if (b.inWorld) dynamics_.moved(*b.rigid);
}

void PhysicsScene::applyConstraints(BodyEntry& b) {
  using C = RigidbodyConstraints;
  // A factor of 0 stops the solver from adding velocity along a frozen axis; advanceVelocities
  // removes what the body brings into the step.
  auto factor = [&](C axis) { return hasAll(b.constraints, axis) ? btScalar(0) : btScalar(1); };
  b.rigid->setLinearFactor(
      btVector3(factor(C::FreezePositionX), factor(C::FreezePositionY), factor(C::FreezePositionZ)));
  b.rigid->setAngularFactor(
      btVector3(factor(C::FreezeRotationX), factor(C::FreezeRotationY), factor(C::FreezeRotationZ)));
}

void PhysicsScene::teleport(BodyEntry& b, Vec3 position, Quat rotation) {
  b.placed = true;
  b.position = position;
  b.rotation = rotation;
  btTransform t = toBt(position, rotation);
  b.rigid->setWorldTransform(t);
  b.rigid->setInterpolationWorldTransform(t);  // no made-up velocity for a kinematic body
}

// ---- the step ----

void PhysicsScene::step(float seconds) {
  sync();
  for (auto& b : bodies_) beforeStep(*b, seconds);
  dynamics_.step(seconds);
  // Poses are written back before overlaps are collected, so the pairs reflect where the bodies
  // ended up.
  for (auto& b : bodies_) afterStep(*b);
  collectOverlaps();
}

void PhysicsScene::beforeStep(BodyEntry& b, float seconds) {
  Rigidbody& rb = *b.body;
  Rigidbody::Live& live = rb.live_;
  btRigidBody& r = *b.rigid;
  bool hasTarget = live.targetPosition || live.targetRotation;
  // A missing half of the target falls back to the current pose, so a position target alone keeps
  // the rotation.
  Vec3 targetPosition = live.targetPosition.value_or(b.position);
  Quat targetRotation = live.targetRotation.value_or(b.rotation);
  // A target counts for one step.
  live.targetPosition.reset();
  live.targetRotation.reset();

  if (b.kinematic) {
    live.pending.clear();  // forces do not move kinematic bodies
    if (!hasTarget) return;
    // The backend reads the move as a velocity for this step, so the body pushes what it meets.
    b.moving = true;
    b.movePosition = targetPosition;
    b.moveRotation = targetRotation;
    // The interpolation transform stays at the old pose; Bullet derives the velocity from the
    // difference.
    r.setWorldTransform(toBt(targetPosition, targetRotation));
    return;
  }
  // For a dynamic body a target is a jump, not a push.
  if (hasTarget) teleport(b, targetPosition, targetRotation);
  if (live.asleep) {
    // Entered when the backend has not yet followed, for instance after sleep was requested
    // between steps.
    if (r.getActivationState() != ISLAND_SLEEPING) {
      r.forceActivationState(ISLAND_SLEEPING);
      r.setLinearVelocity(btVector3(0, 0, 0));
      r.setAngularVelocity(btVector3(0, 0, 0));
    }
    // Forces queued for a sleeping body are dropped and do not burst out when it wakes.
    live.pending.clear();
    return;
  }
  r.forceActivationState(DISABLE_DEACTIVATION);
  // The world-frame inertia depends on the rotation, which the teleport above may have changed.
  r.updateInertiaTensor();
  MotionSettings s;
  s.mass = b.mass;
  s.inverseInertia = toMat(r.getInvInertiaTensorWorld());
  s.gravity = rb.useGravity() ? gravity_ : Vec3(0);
  s.drag = rb.drag();
  s.angularDrag = rb.angularDrag();
  s.constraints = b.constraints;
  s.maxAngularSpeed = rb.maxAngularVelocity();
  // The velocities come from live, where afterStep stored the solver's last result.
  Velocities v = advanceVelocities({live.velocity, live.angularVelocity}, live.pending, s, seconds);
  live.pending.clear();
  r.setLinearVelocity(toBt(v.linear));
  r.setAngularVelocity(toBt(v.angular));
}

void PhysicsScene::afterStep(BodyEntry& b) {
  Rigidbody& rb = *b.body;
  Rigidbody::Live& live = rb.live_;
  btRigidBody& r = *b.rigid;
  if (b.kinematic) {
    if (!b.moving) return;
    b.moving = false;
    writeBack(b, b.movePosition, b.moveRotation);
    return;
  }
  if (r.getActivationState() == ISLAND_SLEEPING) return;
  if (live.asleep) rb.wakeUp();  // a contact woke it
  const btTransform& t = r.getWorldTransform();
  // Without spin the stored rotation is kept, so repeated conversion through Bullet's matrix
  // cannot make it drift.
  bool turning = !r.getAngularVelocity().fuzzyZero();
  writeBack(b, toVec(t.getOrigin()), turning ? toQuat(t.getRotation()) : b.rotation);
  live.velocity = toVec(r.getLinearVelocity());
  live.angularVelocity = toVec(r.getAngularVelocity());
  // One energetic step restarts the count, so sleep needs kSleepSteps calm steps in a row.
  if (restEnergy({live.velocity, live.angularVelocity}) >= Rigidbody::kSleepEnergy) {
    live.calmSteps = 0;
    return;
  }
  if (++live.calmSteps < Rigidbody::kSleepSteps) return;
  rb.sleep();
  r.forceActivationState(ISLAND_SLEEPING);
  r.setLinearVelocity(btVector3(0, 0, 0));
  r.setAngularVelocity(btVector3(0, 0, 0));
}

void PhysicsScene::writeBack(BodyEntry& b, Vec3 position, Quat rotation) {
  Transform& t = b.body->transform();
  t.setPositionAndRotation(position, rotation);
  // Keep what the transform reads back, so the next sync does not take float noise for a script's move.
  b.position = t.position();
  b.rotation = t.rotation();
  b.changes = t.changeCount();
  // Colliders follow at once, so the overlap test of this step sees their new poses.
  for (ColliderEntry* c : b.colliders) syncCollider(*c);
}

void PhysicsScene::collectOverlaps() {
  broadphase_.optimize();
  overlapping_.clear();
  // The broadphase pairs by boxes; shapesOverlap decides on the actual shapes.
  broadphase_.forEachPair([&](ColliderEntry& a, ColliderEntry& b) {
    if (shapesOverlap(a, b)) overlapping_.emplace_back(&a, &b);
  });
  // An entry from an earlier step may have been destroyed, so the lookup goes by serial and gives
  // null for one that is gone.
  tracker_.update(overlapping_, [this](uint32_t serial) { return findSerial(serial); });
}

ColliderEntry* PhysicsScene::findSerial(uint32_t serial) const {
  auto it = bySerial_.find(serial);
  return it == bySerial_.end() ? nullptr : it->second;
}

// ---- queries ----

std::optional<RaycastHit> PhysicsScene::raycast(Vec3 origin, Vec3 direction, float maxDistance, bool hitTriggers) {
  float length = glm::length(direction);
  // The negated comparisons also reject NaN. An infinite maxDistance is allowed, as the world
  // bounds cut it below.
  if (!(length > 1e-12f) || !(maxDistance > 0) || !finite(origin) || !finite(direction)) return std::nullopt;
  // A ray meets colliders' shapes, not the backend's bodies: only what moved or changed needs a look.
  syncQueued();
  Vec3 dir = direction / length;
  auto world = broadphase_.worldBounds();
  if (!world) return std::nullopt;
  auto exit = exitDistance(*world, origin, dir);
  if (!exit) return std::nullopt;
  // Nothing lies past the exit from the world bounds, and the extra 1 absorbs rounding: an
  // infinite ray leaving at 40 is searched up to 41.
  float reach = std::min(maxDistance, *exit + 1);

  ColliderEntry* best = nullptr;
  // The distance starts at the full reach and shrinks with each hit, so later shapes are tested
  // only up to the nearest one so far.
  ShapeRayHit bestHit{reach, Vec3(0)};
  broadphase_.raycast(origin, dir, reach, [&](ColliderEntry& e) {
    if (!hitTriggers && e.trigger) return;
    // Qualified because the member function of the same name hides the free one.
    auto h = eng::raycast(e.world, origin, dir, bestHit.distance);
    // The first hit counts even at exactly the full reach; after that only a strictly nearer one
    // replaces it.
    if (h && (!best || h->distance < bestHit.distance)) {
      best = &e;
      bestHit = *h;
    }
  });
  if (!best) return std::nullopt;
  RaycastHit hit;
  hit.distance = bestHit.distance;
  hit.point = origin + dir * bestHit.distance;
  hit.normal = bestHit.normal;
  hit.collider = best->collider;
  hit.rigidbody = best->body ? best->body->body : nullptr;
  // A hit on a body's collider reports the body's transform, even if the collider sits on a child
  // object.
  hit.transform = hit.rigidbody ? &hit.rigidbody->transform() : &best->collider->transform();
  return hit;
}

// Needs the full sync because membership and poses may have changed since the last step. Triggers
// are included, and an unregistered body gives an empty list.
std::vector<WorldShape> PhysicsScene::bodyShapes(Rigidbody& b) {
  sync();
  std::vector<WorldShape> out;
  if (BodyEntry* e = b.live_.entry)
    for (const ColliderEntry* c : e->colliders) out.push_back(c->world);
  return out;
}

}  // namespace eng
