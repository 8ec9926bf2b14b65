#pragma once
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

namespace eng {

// The ears of the scene, on its camera: each frame it tells the audio system where the player hears
// from. A scene without one plays every sound centred, at its own volume.
class AudioListener : public Component {
 public:
  static constexpr const char* kTypeName = "AudioListener";
  static void describe(TypeBuilder<AudioListener>&) {}

  void lateUpdate() override;
};

}  // namespace eng
