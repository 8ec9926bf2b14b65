/*
 * Blends the clips sampled in one frame into a single pose. Each sample is added to an entry for
 * its object and property, and apply then writes the weighted averages to the transforms. Clearing
 * the entries afterwards makes every frame start afresh.
 */
#include "engine/anim/PoseMixer.h"

#include <algorithm>

namespace eng {

void PoseMixer::addClip(const Clip& clip, const ClipBinding& binding, float time, float weight) {
  // Keeps zero weights out, since both averages divide by the weight gathered.
  if (weight <= 0) return;
  for (size_t i = 0; i < clip.tracks.size(); ++i)
    if (GameObject* target = binding.target(i))
      add(*target, clip.tracks[i].property, clip.tracks[i].sample(time), weight);
}

void PoseMixer::add(GameObject& target, TrackProperty property, Vec3 value, float weight) {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [&](const Entry& e) { return e.target.get() == &target && e.property == property; });
  if (it == entries_.end()) {
    entries_.push_back({&target, property});
    it = entries_.end() - 1;
  }
  it->weight += weight;
  if (property == TrackProperty::Rotation) {
    // Running weighted average of rotations: each new one pulls by its share of the weight so far.
    it->rotation = slerp(it->rotation, fromEuler(value), weight / it->weight);
  } else {
    it->sum += value * weight;
  }
}

void PoseMixer::apply() {
  for (Entry& e : entries_) {
    GameObject* target = e.target.get();
    if (!target) continue;
    Transform& t = target->transform();
    // A total weight of 0.3 moves the transform 30% of the way from its current value to the
    // average; totals of 1 or more replace it.
    const float cover = std::min(e.weight, 1.f);
    switch (e.property) {
      case TrackProperty::Position: t.setLocalPosition(glm::mix(t.localPosition(), e.sum / e.weight, cover)); break;
      case TrackProperty::Scale: t.setLocalScale(glm::mix(t.localScale(), e.sum / e.weight, cover)); break;
      case TrackProperty::Rotation:
        t.setLocalRotation(cover >= 1 ? e.rotation : slerp(t.localRotation(), e.rotation, cover));
        break;
    }
  }
  entries_.clear();
}

}  // namespace eng
