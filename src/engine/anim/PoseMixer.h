#pragma once
#include <vector>

#include "engine/anim/ClipBinding.h"
#include "engine/anim/Track.h"

namespace eng {

// Collects the weighted samples of every clip playing in one frame and writes their blend to the
// transforms. Where the weights add up to less than 1 the rest is the value the transform already has,
// so a fade-in starts from wherever the object is.
class PoseMixer {
 public:
  void addClip(const Clip& clip, const ClipBinding& binding, float time, float weight);
  void apply();

 private:
  struct Entry {
    Ref<GameObject> target;
    TrackProperty property;
    Vec3 sum{0, 0, 0};
    Quat rotation{1, 0, 0, 0};
    float weight = 0;
  };
  void add(GameObject& target, TrackProperty property, Vec3 value, float weight);

  std::vector<Entry> entries_;
};

}  // namespace eng
