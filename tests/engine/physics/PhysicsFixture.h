/*
 * Supplies the setup, object builders and comparisons shared by the physics tests. A test builds
 * objects with the helpers, advances time with step(), then compares takeEvents() or body state,
 * often through near(). All listeners made by listen() append to the fixture's one event list, so
 * its order is the order in which the callbacks ran. GoogleTest makes a new fixture per test, so
 * no engine, world or event carries over.
 */
#pragma once
// A headless engine with the physics world, and a component that writes down the trigger events it hears.
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

namespace phys_test {

using Events = std::vector<std::string>;

// Lines read "<listener object> enter|exit <other collider's object>".
class TriggerLog : public eng::Component {
 public:
  static constexpr const char* kTypeName = "TriggerLog";
  // Not owned. record() writes through it unconditionally, so it must be set before a step can
  // raise an event; listen() does that.
  Events* events = nullptr;
  std::function<void(eng::Component& other)> onEnter;

  void triggerEnter(eng::Component& other) override {
    record("enter", other);
    // Runs after the line is recorded, so whatever the hook changes comes later in the log than
    // the event that caused it.
    if (onEnter) onEnter(other);
  }
  void triggerExit(eng::Component& other) override { record("exit", other); }

 private:
  void record(const char* what, eng::Component& other) {
    // A failed ASSERT returns from this void function, so nothing is logged for an argument that
    // is not a collider.
    ASSERT_NE(dynamic_cast<eng::Collider*>(&other), nullptr) << "the argument is the other collider";
    events->push_back(gameObject().name() + " " + what + " " + other.gameObject().name());
  }
};

// Static means an object without any Rigidbody. Callers leave out body() for it, since body()
// always adds one and makes it dynamic unless told Kinematic.
enum class Body { Static, Kinematic, Dynamic };

struct PhysicsTest : ::testing::Test {
  static constexpr double kStep = 0.02;

  eng::Engine engine;
  // Refers to the system the engine owns. It is declared after engine because members are
  // initialised in that order and the constructor needs a live engine for addSystem().
  eng::PhysicsWorld& world;
  Events events;

  PhysicsTest() : world(engine.addSystem(std::make_unique<eng::PhysicsWorld>())) {
    engine.log().setStderr(false);
    eng::registerPhysicsTypes(engine.types());
  }

  void step(int n = 1) {
    for (int i = 0; i < n; ++i) engine.frame(kStep);
  }

  eng::GameObject& object(const std::string& name, eng::Vec3 position = eng::Vec3(0)) {
    eng::GameObject& o = engine.createObject(name);
    o.transform().setPosition(position);
    return o;
  }
  eng::GameObject& child(eng::GameObject& parent, const std::string& name, eng::Vec3 localPosition) {
    eng::GameObject& c = object(name);
    c.setParent(&parent, false);
    // Set after parenting, so the final place is relative to the parent whatever the object's
    // position was before.
    c.transform().setLocalPosition(localPosition);
    return c;
  }
  // A body that ignores gravity, so that only what a test does moves it.
  eng::Rigidbody& body(eng::GameObject& o, Body kind = Body::Dynamic) {
    auto* b = o.addComponent<eng::Rigidbody>();
    b->setUseGravity(false);
    b->setKinematic(kind == Body::Kinematic);
    return *b;
  }
  eng::SphereCollider& sphere(eng::GameObject& o, float radius = 0.5f, bool trigger = false) {
    auto* s = o.addComponent<eng::SphereCollider>();
    s->setRadius(radius);
    s->setTrigger(trigger);
    return *s;
  }
  eng::BoxCollider& box(eng::GameObject& o, eng::Vec3 size = eng::Vec3(1), bool trigger = false) {
    auto* b = o.addComponent<eng::BoxCollider>();
    b->setSize(size);
    b->setTrigger(trigger);
    return *b;
  }
  TriggerLog& listen(eng::GameObject& o) {
    auto* l = o.addComponent<TriggerLog>();
    l->events = &events;
    return *l;
  }
  // Leaves the list empty, so the next call returns just the events raised in between.
  Events takeEvents() { return std::exchange(events, {}); }
};

// The tolerance bounds the length of the difference, not each axis by itself. A NaN anywhere makes
// the comparison false and so fails the check.
inline ::testing::AssertionResult near(eng::Vec3 actual, eng::Vec3 expected, float tolerance = 1e-4f) {
  if (glm::length(actual - expected) <= tolerance) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") vs ("
                                       << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

}  // namespace phys_test
