#pragma once
#include <vector>

#include "engine/core/TransformWatcher.h"

namespace eng {

class Transform;
struct ColliderEntry;

// The registered colliders of one object (a list through ColliderEntry::nextInWatch). When the object's
// transform moves, the watch files itself in the physics scene's list of moved objects, so a sync visits
// only what moved.
struct TransformWatch final : TransformWatcher {
  Transform* transform = nullptr;
  ColliderEntry* first = nullptr;
  std::vector<TransformWatch*>* moved = nullptr;
  bool queued = false;

  void transformMoved() override {
    if (queued) return;
    queued = true;
    moved->push_back(this);
  }
};

}  // namespace eng
