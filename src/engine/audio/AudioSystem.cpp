#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<Mixer> mixer, std::filesystem::path clipFolder)
    : engine_(engine), mixer_(std::move(mixer)), clips_(std::move(clipFolder), engine.log()) {}

void AudioSystem::placeListener(Vec3 position, Vec3 right) {
  listener_.position = position;
  listener_.right = right;
  placedThisFrame_ = true;
}

void AudioSystem::endFrame() {
  // A scene without ears (a menu after a dive, say) is not heard from under water.
  if (!hasListener()) listener_.underwater = false;
  mixer_->setListener(listener_);
  mixer_->advance(engine_.time().unscaledDeltaTime());
  placedLastFrame_ = placedThisFrame_;
  placedThisFrame_ = false;
}

}  // namespace eng
