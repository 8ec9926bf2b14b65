/*
 * Keeps the books of a mixer without sound: play() appends a record and opens a voice entry
 * holding the time left, and advance() counts that time down and drops one-shots that run out.
 * Queries by clip name match any take, while queries by voice id see only entries still open.
 */
#include "engine/audio/NullMixer.h"

#include "engine/audio/ClipLibrary.h"

namespace eng {

VoiceId NullMixer::play(const PlayRequest& request) {
  GameObject* source = request.source.get();
  VoiceId id = next_++;
  plays_.push_back({id, request.clip->name(), request.volume, request.loop, source ? source->name() : std::string(),
                    request.source, request.gameTime, request.spatial, request.position});
  voices_[id] = {request.clip->name(), request.volume, request.loop, request.clip->duration()};
  return id;
}

void NullMixer::setVolume(VoiceId voice, float volume) {
  auto it = voices_.find(voice);
  if (it != voices_.end()) it->second.volume = volume;
}

void NullMixer::advance(double seconds) {
  if (paused_) return;
  for (auto it = voices_.begin(); it != voices_.end();) {
    Voice& v = it->second;
    if (!v.loop) v.remaining -= seconds;
    // erase() returns the next iterator, so the walk survives a removal. A 0.5 s one-shot advanced
    // twice by 0.3 s goes to 0.2, then -0.1, and is dropped.
    it = !v.loop && v.remaining <= 0 ? voices_.erase(it) : std::next(it);
  }
}

std::size_t NullMixer::playCount(std::string_view clip) const {
  std::size_t n = 0;
  for (const auto& p : plays_) n += ClipLibrary::isTakeOf(p.clip, clip);
  return n;
}

bool NullMixer::isClipPlaying(std::string_view clip) const {
  for (const auto& [id, v] : voices_)
    if (ClipLibrary::isTakeOf(v.clip, clip)) return true;
  return false;
}

float NullMixer::volumeOf(VoiceId voice) const {
  auto it = voices_.find(voice);
  return it == voices_.end() ? 0.0f : it->second.volume;
}

}  // namespace eng
