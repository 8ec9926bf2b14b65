#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Arg.h"
#include "engine/core/Component.h"
#include "engine/core/Sequence.h"

namespace eng {

class CallbackList;
class Engine;
class GameObject;
class Scene;
class Scheduler;

// The one door between the core's own parts. The engine, objects, the scheduler and the callback lists
// keep a component's bookkeeping and drive activation through here; every member is private, so a
// component of the game can reach none of it.
class CoreAccess {
  friend class CallbackList;
  friend class Component;
  friend class Engine;
  friend class GameObject;
  friend class Scheduler;

  // A component's bookkeeping, owned by the engine.
  static GameObject*& object(Component& c) { return c.object_; }
  static const TypeInfo*& type(Component& c) { return c.type_; }
  static bool enabled(const Component& c) { return c.enabled_; }
  static bool& created(Component& c) { return c.created_; }
  static bool& started(Component& c) { return c.started_; }
  static bool& enabledCalled(Component& c) { return c.enabledCalled_; }
  static bool& startQueued(Component& c) { return c.startQueued_; }
  static int32_t& listIndex(Component& c, int list) { return c.listIndex_[list]; }
  static std::vector<std::pair<uint32_t, uint32_t>>& scheduled(Component& c) { return c.scheduled_; }
  static const std::vector<std::pair<uint32_t, uint32_t>>& scheduled(const Component& c) { return c.scheduled_; }

  // Activation, run by objects as they move, (de)activate or gain components.
  static void mountTree(Engine& engine, GameObject& root, Scene& scene);
  static void propagateActive(Engine& engine, GameObject& object, bool active);
  static void activateComponent(Engine& engine, Component& c);
  static void enableChanged(Engine& engine, Component& c);
  static SequenceHandle startSequence(Engine& engine, Component& c, const std::string& name, const Arg& arg);
  static SequenceHandle startSequence(Engine& engine, Component& c, Sequence s);
};

}  // namespace eng
