/*
 * Chooses takes, keeps the listener and the volume settings, and moves the mixer on at the end of
 * each frame. Sources read the settings through volumeFor when they start a voice and are told to
 * apply them again when they change.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"

namespace eng {

AudioSystem::AudioSystem(Engine& engine, std::unique_ptr<Mixer> mixer, std::filesystem::path clipFolder)
    : engine_(engine), mixer_(std::move(mixer)), clips_(std::move(clipFolder), engine.log()) {}

std::shared_ptr<const AudioClip> AudioSystem::pickTake(const std::string& name) {
  const auto& takes = clips_.takes(name);
  if (takes.empty()) return nullptr;
  if (takes.size() == 1) return takes.front();
  return takes[static_cast<std::size_t>(takes_.range(0, static_cast<int>(takes.size())))];
}

void AudioSystem::placeListener(Vec3 position, Vec3 right) {
  listener_.position = position;
  listener_.right = right;
  placedThisFrame_ = true;
}

void AudioSystem::endFrame() {
  const bool frozen = engine_.time().timeScale() == 0;
  // Sources are told only when the freeze begins or ends, not on every frozen frame.
  if (frozen != frozen_) {
    frozen_ = frozen;
    for (AudioSource* s : engine_.findAll<AudioSource>()) s->holdEffects(frozen);
  }
  // A scene without ears (a menu after a dive, say) is not heard from under water.
  if (!hasListener()) listener_.underwater = false;
  mixer_->setListener(listener_);
  mixer_->advance(engine_.time().unscaledDeltaTime());
  // Remembering the last frame lets sounds that start before the listener has placed itself in the
  // next frame still be spatial.
  placedLastFrame_ = placedThisFrame_;
  placedThisFrame_ = false;
}

void AudioSystem::setVolumes(float music, float effects) {
  // NaN keeps the previous setting.
  music_ = std::isnan(music) ? music_ : std::clamp(music, 0.0f, 1.0f);
  effects_ = std::isnan(effects) ? effects_ : std::clamp(effects, 0.0f, 1.0f);
  for (AudioSource* s : engine_.findAll<AudioSource>()) s->applyVolume();
}

}  // namespace eng
