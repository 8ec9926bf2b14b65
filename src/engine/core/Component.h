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

  virtual void created() {}
  virtual void enabled() {}
  virtual void started() {}
  virtual void physicsStep() {}
  virtual void triggerEnter(Component& /*otherCollider*/) {}
  virtual void triggerExit(Component& /*otherCollider*/) {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void postRender() {}
  virtual void disabled() {}
  virtual void destroyed() {}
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
