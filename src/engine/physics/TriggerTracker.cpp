/*
 * Compares this step's sorted pair keys with the previous step's and queues an exit for each key
 * that vanished and an enter for each new one. Callbacks run later, in dispatch, after update has
 * finished with its key lists. Within one update the exits are queued ahead of the enters.
 */
#include "engine/physics/TriggerTracker.h"

#include <algorithm>

#include "engine/physics/BodyEntry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderEntry.h"
#include "engine/physics/Rigidbody.h"

namespace eng {

// Argument order doesn't matter: serials 7 and 3 give 3 in the high half and 7 in the low half
// either way, and update splits the key back into those serials.
uint64_t TriggerTracker::keyOf(const ColliderEntry& a, const ColliderEntry& b) {
  uint32_t lo = std::min(a.serial, b.serial);
  uint32_t hi = std::max(a.serial, b.serial);
  return (uint64_t(lo) << 32) | hi;
}

TriggerTracker::Side TriggerTracker::sideOf(const ColliderEntry& e) {
  Side s;
  s.collider = e.collider;
  s.objects[0] = &e.collider->gameObject();
  if (e.body) {
    GameObject* bodyObject = &e.body->body->gameObject();
    // The second slot stays null when the collider sits on the body's own object, so that object
    // isn't told twice.
    if (bodyObject != s.objects[0]) s.objects[1] = bodyObject;
  }
  return s;
}

// The trigger's side hears first; between two triggers, the one registered first.
TriggerTracker::Event TriggerTracker::eventOf(bool enter, const ColliderEntry& a, const ColliderEntry& b) {
  bool aFirst = a.trigger != b.trigger ? a.trigger : a.serial < b.serial;
  const ColliderEntry& first = aFirst ? a : b;
  const ColliderEntry& second = aFirst ? b : a;
  return Event{enter, sideOf(first), sideOf(second)};
}

void TriggerTracker::update(const std::vector<std::pair<ColliderEntry*, ColliderEntry*>>& overlapping,
                            const Lookup& find) {
  current_.clear();
  for (const auto& [a, b] : overlapping) current_.push_back(keyOf(*a, *b));
  std::sort(current_.begin(), current_.end());
  // Both set differences need sorted input, and a pair listed twice must count once or it would
  // raise an extra event.
  current_.erase(std::unique(current_.begin(), current_.end()), current_.end());

  std::vector<uint64_t> ended;
  std::set_difference(previous_.begin(), previous_.end(), current_.begin(), current_.end(), std::back_inserter(ended));
  for (uint64_t key : ended) {
    ColliderEntry* a = find(uint32_t(key >> 32));
    ColliderEntry* b = find(uint32_t(key));
    // A serial that no longer resolves drops the exit, since there is no entry left to build its
    // side from.
    if (a && b) events_.push_back(eventOf(false, *a, *b));
  }
  std::vector<uint64_t> begun;
  std::set_difference(current_.begin(), current_.end(), previous_.begin(), previous_.end(), std::back_inserter(begun));
  // These results are dereferenced unchecked, so `find` must resolve every serial in
  // `overlapping`.
  for (uint64_t key : begun) events_.push_back(eventOf(true, *find(uint32_t(key >> 32)), *find(uint32_t(key))));
  std::swap(previous_, current_);
}

void TriggerTracker::dispatch() {
  // Taking the queue out first leaves events_ empty, so callbacks can't disturb the list being
  // walked.
  auto events = std::exchange(events_, {});
  for (const Event& e : events) {
    deliver(e.first, *e.second.collider, e.enter);
    deliver(e.second, *e.first.collider, e.enter);
  }
}

void TriggerTracker::deliver(const Side& to, Collider& other, bool enter) {
  for (GameObject* object : to.objects) {
    // A receiver switched off by an earlier callback of this step hears nothing more.
    if (!object || !object->activeInHierarchy()) continue;
    const auto& components = object->components();
    for (size_t i = 0; i < components.size(); ++i) {
      Component& c = *components[i];
      if (enter) {
        c.triggerEnter(other);
      } else {
        c.triggerExit(other);
      }
    }
  }
}

}  // namespace eng
