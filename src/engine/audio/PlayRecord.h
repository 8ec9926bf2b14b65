#pragma once
#include <string>

#include "engine/audio/Mixer.h"

namespace eng {

// One play as the null mixer saw it.
struct PlayRecord {
  VoiceId voice = 0;
  std::string clip;
  float volume = 1;
  bool loop = false;
  std::string sourceName;  // kept by value: the object may be gone when a test reads the record
  Ref<GameObject> source;
  double gameTime = 0;
  bool spatial = false;
  Vec3 position{0, 0, 0};
};

}  // namespace eng
