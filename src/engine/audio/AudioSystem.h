#pragma once
#include <filesystem>
#include <memory>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineSystem.h"

namespace eng {

class Engine;

// Owns the mixer and the clip library that audio sources play through. Sound runs on real time: a
// time scale of 0 does not stop it; the application going to the background pauses it. The scene's
// listener places itself every frame; a frame without one leaves sounds unplaced.
class AudioSystem final : public EngineSystem {
 public:
  AudioSystem(Engine& engine, std::unique_ptr<Mixer> mixer, std::filesystem::path clipFolder);

  Mixer& mixer() { return *mixer_; }
  ClipLibrary& clips() { return clips_; }

  // Where the ears are this frame (called by the scene's AudioListener).
  void placeListener(Vec3 position, Vec3 right);
  // The camera went under water (or came up): the mix is muffled meanwhile.
  void setUnderwater(bool underwater) { listener_.underwater = underwater; }
  bool underwater() const { return listener_.underwater; }
  // A listener placed itself in this frame or the last, so sounds can be put in space.
  bool hasListener() const { return placedThisFrame_ || placedLastFrame_; }

  void endFrame() override;
  void appPaused(bool paused) override { mixer_->setPaused(paused); }

 private:
  Engine& engine_;
  std::unique_ptr<Mixer> mixer_;
  ClipLibrary clips_;
  Listener listener_;
  bool placedThisFrame_ = false;
  bool placedLastFrame_ = false;
};

}  // namespace eng
