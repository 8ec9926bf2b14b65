#pragma once
#include <vector>

#include "engine/anim/Clip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace eng {

// The objects that one clip's tracks move, found once by path below the animated object.
class ClipBinding {
 public:
  // A missing path is logged once here; its track then moves nothing.
  void bind(const Clip& clip, GameObject& root, Log& log);
  bool isBound() const { return bound_; }
  GameObject* target(size_t track) const { return track < targets_.size() ? targets_[track].get() : nullptr; }

 private:
  std::vector<Ref<GameObject>> targets_;
  bool bound_ = false;
};

}  // namespace eng
