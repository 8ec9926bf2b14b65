/*
 * Turns play requests into mixer voices and remembers their ids, so that later volume changes,
 * holds and stops can reach them. The own clip has one id, 0 when there is none, and one-shots
 * have a list that is pruned when a new shot starts. Volumes sent to the mixer are the product of
 * the source's volume, the music or effects setting and, for a shot, its own scale.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace eng {

void AudioSource::describe(TypeBuilder<AudioSource>& b) {
  b.field("clip", &AudioSource::clip_)
      .field("volume", &AudioSource::volume_)
      .field("loop", &AudioSource::loop_)
      .field("playOnEnable", &AudioSource::playOnEnable_)
      .field("spatial", &AudioSource::spatial_)
      .field("fadeSeconds", &AudioSource::fadeSeconds_)
      .op("Play", &AudioSource::play)
      .op("Stop", &AudioSource::stop);
}

AudioSystem* AudioSource::system() const { return engine().system<AudioSystem>(); }

void AudioSource::setVolume(float volume) {
  // A NaN would pass through the clamp, so the old volume stays.
  if (std::isnan(volume)) return;
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  applyVolume();
}

void AudioSource::applyVolume() {
  AudioSystem* audio = system();
  if (!audio) return;
  Mixer& mixer = audio->mixer();
  const float own = volume_ * audio->volumeFor(isMusic());
  if (voices_.clip) mixer.setVolume(voices_.clip, own);
  // One-shots follow the effects setting even on a looping source. With volume 0.5, effects 0.8
  // and a shot scale of 0.5 the voice gets 0.2.
  const float shots = volume_ * audio->volumeFor(false);
  for (const auto& shot : voices_.oneShots) mixer.setVolume(shot.voice, shots * shot.scale);
}

void AudioSource::holdEffects(bool held) {
  AudioSystem* audio = system();
  if (!audio) return;
  if (!held) {
    applyVolume();
    return;
  }
  Mixer& mixer = audio->mixer();
  const std::int64_t now = time().frameCount();
  // A sound started in the current frame has a frame number equal to now and keeps sounding; only
  // older ones are muted. Muted voices are not stopped, so applyVolume can bring them back.
  if (voices_.clip && !isMusic() && voices_.clipFrame < now) mixer.setVolume(voices_.clip, 0);
  for (const auto& shot : voices_.oneShots)
    if (shot.frame < now) mixer.setVolume(shot.voice, 0);
}

void AudioSource::enabled() {
  if (playOnEnable_ && !clip_.empty()) play();
}

bool AudioSource::canPlay() const {
  if (isActiveAndEnabled()) return true;
  log().line("Can not play a disabled audio source");
  return false;
}

VoiceId AudioSource::start(AudioSystem& audio, const ClipRef& clip, const Start& how) {
  // Loops (music, ambience) keep their one recording; cues vary between their takes.
  auto sound = how.loop ? audio.clips().get(clip.name) : audio.pickTake(clip.name);
  PlayRequest request{std::move(sound), how.volume, how.loop, &gameObject(), time().time()};
  request.fadeInSeconds = how.fadeIn;
  // Without a listener the request stays unplaced, even when a position was given. An explicit
  // position wins over the object's own.
  if (audio.hasListener() && (how.where || spatial_)) {
    request.spatial = true;
    request.position = how.where ? *how.where : transform().position();
  }
  return audio.mixer().play(request);
}

void AudioSource::play() {
  AudioSystem* audio = system();
  if (clip_.empty() || !audio || !canPlay()) return;
  // A restart cuts the old voice at once; only stop fades it out.
  if (voices_.clip) audio->mixer().stop(voices_.clip);
  voices_.clip =
      start(*audio, clip_, {volume_ * audio->volumeFor(isMusic()), loop_, nullptr, std::max(fadeSeconds_, 0.0f)});
  voices_.clipFrame = time().frameCount();
}

void AudioSource::stop() {
  AudioSystem* audio = system();
  if (!audio) return;
  Mixer& mixer = audio->mixer();
  if (voices_.clip) {
    // The fading voice is left to the mixer and its id forgotten below, so a following play starts
    // a new voice beside it instead of cutting it.
    if (fadeSeconds_ > 0)
      mixer.fadeOut(voices_.clip, fadeSeconds_);
    else
      mixer.stop(voices_.clip);
  }
  for (const auto& shot : voices_.oneShots) mixer.stop(shot.voice);
  voices_.clip = 0;
  voices_.oneShots.clear();
}

bool AudioSource::isPlaying() const {
  AudioSystem* audio = system();
  return audio && voices_.clip && audio->mixer().isPlaying(voices_.clip);
}

void AudioSource::playOneShot(const ClipRef& clip, float volumeScale) { playShot(clip, nullptr, volumeScale); }

void AudioSource::playOneShotAt(const ClipRef& clip, Vec3 where, float volumeScale) {
  playShot(clip, &where, volumeScale);
}

void AudioSource::playShot(const ClipRef& clip, const Vec3* where, float volumeScale) {
  AudioSystem* audio = system();
  if (clip.empty() || !audio || !canPlay()) return;
  // The scale is stored with the shot, because applyVolume needs it to work out the volume again.
  // A NaN counts as 1.
  float scale = std::isnan(volumeScale) ? 1.0f : std::clamp(volumeScale, 0.0f, 1.0f);
  forgetEndedOneShots(audio->mixer());
  voices_.oneShots.push_back(
      {start(*audio, clip, {volume_ * audio->volumeFor(false) * scale, false, where, 0}), scale, time().frameCount()});
}

void AudioSource::forgetEndedOneShots(Mixer& mixer) {
  // Keeps the list from growing with every cue; an ended voice needs no more volume changes.
  std::erase_if(voices_.oneShots, [&](const OneShot& s) { return !mixer.isPlaying(s.voice); });
}

}  // namespace eng
