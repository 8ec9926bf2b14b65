/*
 * Resolves each track's path to an object below the root, an empty path meaning the root itself.
 */
#include "engine/anim/ClipBinding.h"

namespace eng {

void ClipBinding::bind(const Clip& clip, GameObject& root, Log& log) {
  targets_.clear();
  for (const Track& track : clip.tracks) {
    GameObject* target = track.path.empty() ? &root : root.findChild(track.path);
    if (!target) log.error("Clip '" + clip.name + "' on '" + root.name() + "': no object at '" + track.path + "'");
    // A missing object takes a slot too, so that targets stay aligned with track indices.
    targets_.emplace_back(target);
  }
  bound_ = true;
}

}  // namespace eng
