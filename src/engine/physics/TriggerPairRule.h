#pragma once
#include "engine/physics/ColliderEntry.h"

namespace eng {

// Two colliders raise trigger events when at least one is a trigger and at least one belongs to a body;
// colliders of one body never trigger each other.
inline bool raisesTriggerEvents(const ColliderEntry& a, const ColliderEntry& b) {
  return (a.trigger || b.trigger) && (a.body || b.body) && a.body != b.body;
}

}  // namespace eng
