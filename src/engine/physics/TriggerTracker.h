#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

class Collider;
class Component;
class GameObject;
struct ColliderEntry;

// Turns each step's set of overlapping trigger pairs into enter and exit events and delivers them.
// Pairs are keyed by registration serials: a collider that left the world (deactivated, disabled,
// destroyed) ends its pairs silently, and on its return it enters again under a new serial.
class TriggerTracker {
 public:
  using Lookup = std::function<ColliderEntry*(uint32_t serial)>;

  // `overlapping` holds this step's pairs; events wait for `dispatch`.
  void update(const std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& overlapping, const Lookup& find);
  // Delivers the events of the last update to every component on the objects of both sides.
  void dispatch();

 private:
  // One side's receivers: the collider's object and its body's object, each once.
  struct Side {
    Collider* collider = nullptr;
    GameObject* objects[2] = {nullptr, nullptr};
  };
  struct Event {
    bool enter = true;
    Side first;
    Side second;
  };

  static uint64_t keyOf(const ColliderEntry& a, const ColliderEntry& b);
  static Side sideOf(const ColliderEntry& e);
  static Event eventOf(bool enter, const ColliderEntry& a, const ColliderEntry& b);
  static void deliver(const Side& to, Collider& other, bool enter);

  std::vector<uint64_t> previous_;  // sorted
  std::vector<uint64_t> current_;
  std::vector<Event> events_;
};

}  // namespace eng
