#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Ref.h"
#include "engine/core/Sequence.h"

namespace eng {

class Engine;
class GameObject;
class Log;
class Random;
class Time;
class Transform;
struct TypeInfo;

// Base of every component. The engine calls the lifecycle callbacks in the order of the frame; a class
// registers its fields, operations and sequences in `static void describe(TypeBuilder<T>&)`.
class Component {
 public:
  Component() = default;
  Component(const Component& other) : enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component() = default;

  // Once, the first time the component's object is active in a mounted scene; other components of the
  // same scene file may not have been created yet.
  virtual void created() {}
  // Each time the component becomes enabled on an active object: right after created(), and again after
  // every disabled().
  virtual void enabled() {}
  // Once, before the first physicsStep(), update() or lateUpdate() it would get, and only while it is
  // enabled on an active object; every component created in the same pass has had created() by then.
  virtual void started() {}
  // Every fixed step of the frame (none or several per frame), before the physics world simulates.
  virtual void physicsStep() {}
  // During a fixed step's simulation, when a trigger collider of this object starts or stops touching
  // `otherCollider`; an object switched off by an earlier callback of the step hears nothing more.
  virtual void triggerEnter(Component& /*otherCollider*/) {}
  virtual void triggerExit(Component& /*otherCollider*/) {}
  // Once per frame after the fixed steps; delayed calls and sequences waiting on the frame run after it.
  virtual void update() {}
  // Once per frame after every update() and the animation pass, before anything is drawn.
  virtual void lateUpdate() {}
  // After the camera on this component's object has drawn its picture, for screen overlays.
  virtual void postRender() {}
  // Each time an enabled component stops being enabled on an active object, and before destroyed().
  virtual void disabled() {}
  // Once, when the component or its object is destroyed (at the end of the pass that asked for it), if
  // created() ran; its Refs read as empty afterwards.
  virtual void destroyed() {}
  // Between frames, when the application is paused or resumed (first with false as the first scene
  // mounts), and when it gains or loses focus; every component on an active object hears them.
  virtual void appPause(bool /*paused*/) {}
  virtual void appFocus(bool /*focused*/) {}

  GameObject& gameObject() const { return *object_; }
  Transform& transform() const;
  Engine& engine() const;
  const TypeInfo& type() const { return *type_; }
  const std::string& typeName() const;

  bool isEnabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool isStarted() const { return started_; }
  const Lifetime& lifetime() const { return life_; }

  void callLater(const std::string& op, double delay);
  void callRepeating(const std::string& op, double delay, double rate);
  void cancelCalls();
  void cancelCalls(const std::string& op);
  bool isCallPending(const std::string& op) const;

  SequenceHandle startSequence(const std::string& name, const Arg& arg = {});
  SequenceHandle startSequence(Sequence sequence);
  void stopSequence(const std::string& name);
  void stopSequence(SequenceHandle handle);
  void stopAllSequences();
  bool isRunning(SequenceHandle handle) const;

  Time& time() const;
  Log& log() const;
  Random& random() const;

 private:
  friend class CoreAccess;

  GameObject* object_ = nullptr;
  const TypeInfo* type_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;
  bool startQueued_ = false;
  int32_t listIndex_[4] = {-1, -1, -1, -1};
  std::vector<std::pair<uint32_t, uint32_t>> scheduled_;
  Lifetime life_;
};

}  // namespace eng
