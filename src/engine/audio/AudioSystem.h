#pragma once
#include <filesystem>
#include <memory>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Mixer.h"
#include "engine/core/EngineSystem.h"

namespace eng {

class Engine;

// Owns the mixer and the clip library that audio sources play through. Sound runs on real time: a
// time scale of 0 does not stop it; the application going to the background pauses it.
class AudioSystem final : public EngineSystem {
 public:
  AudioSystem(Engine& engine, std::unique_ptr<Mixer> mixer, std::filesystem::path clipFolder);

  Mixer& mixer() { return *mixer_; }
  ClipLibrary& clips() { return clips_; }

  void endFrame() override;
  void appPaused(bool paused) override { mixer_->setPaused(paused); }

 private:
  Engine& engine_;
  std::unique_ptr<Mixer> mixer_;
  ClipLibrary clips_;
};

}  // namespace eng
