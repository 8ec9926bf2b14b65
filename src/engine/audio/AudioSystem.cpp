#include "engine/audio/AudioSystem.h"

#include "engine/core/Engine.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<Mixer> mixer, std::filesystem::path clipFolder)
    : engine_(engine), mixer_(std::move(mixer)), clips_(std::move(clipFolder), engine.log()) {}

void AudioSystem::endFrame() { mixer_->advance(engine_.time().unscaledDeltaTime()); }

}  // namespace eng
