#pragma once
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Mixer.h"

namespace eng {

// One slot of the voice mixer. The audio thread only reads the clip and never lets go of it: a voice
// that ends is marked `ended` and the main thread frees the slot, so no clip is freed in the callback.
struct Voice {
  VoiceId id = 0;  // 0: the slot is free
  std::shared_ptr<const AudioClip> clip;
  double position = 0;  // in clip frames
  float gain = 1;       // applied now; moves toward targetGain without clicks
  float targetGain = 1;
  bool loop = false;
  bool ended = false;
  float rampSeconds = 0;   // how long a full swing of gain takes now (0: the mixer's click-free default)
  bool fadingOut = false;  // ends once the gain reaches 0
  bool spatial = false;
  Vec3 source{0, 0, 0};
  float left = 1;  // per-ear gains of a spatial voice, gliding toward the listener's view of it
  float right = 1;
};

}  // namespace eng
