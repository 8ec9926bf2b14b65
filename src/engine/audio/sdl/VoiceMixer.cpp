/*
 * Mixes a fixed set of voice slots into one interleaved float buffer. play() claims a slot,
 * render() adds up the live voices, muffles the sum and clamps it, and skip() moves voices along
 * without producing sound. A slot with id 0 is free; an ended one keeps its clip until
 * collectEnded() or a later play() moves it to the caller's list. Nothing here locks, so callers
 * on different threads must take turns.
 */
#include "engine/audio/sdl/VoiceMixer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>

#include "engine/audio/Spatial.h"

namespace eng {

namespace {

// One output channel's share of a clip frame: mono spreads to every channel, a mono device hears the
// average, otherwise channels pair up and the device's extra ones stay silent.
float channelSample(const float* frame, int clipChannels, int outChannel, int outChannels) {
  if (clipChannels == 1) return frame[0];
  if (outChannels == 1) {
    float sum = 0;
    for (int c = 0; c < clipChannels; ++c) sum += frame[c];
    return sum / static_cast<float>(clipChannels);
  }
  return outChannel < clipChannels ? frame[outChannel] : 0.0f;
}

// clamp returns NaN unchanged, and one NaN gain would spoil the whole mix and the filter state
// behind it.
float sanitisedVolume(float volume) { return std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f); }

// Clip frames per output frame: a 44100 Hz clip on a 48000 Hz device advances by 0.91875.
double clipStep(const AudioClip& clip, const OutputFormat& format) {
  return static_cast<double>(clip.sampleRate()) / static_cast<double>(format.sampleRate);
}

}  // namespace

// freeSlot() must find a slot to return, so there is at least one.
VoiceMixer::VoiceMixer(std::size_t maxVoices) : voices_(std::max<std::size_t>(maxVoices, 1)) {}

Voice* VoiceMixer::find(VoiceId voice) { return const_cast<Voice*>(static_cast<const VoiceMixer*>(this)->find(voice)); }

const Voice* VoiceMixer::find(VoiceId voice) const {
  if (voice == 0) return nullptr;
  for (const Voice& v : voices_)
    if (v.id == voice) return &v;
  return nullptr;
}

// Prefers a free slot, then an ended one; when all are sounding it cuts the oldest one-shot, or
// the oldest loop if there are only loops. Ids grow with each play, so the smallest is the oldest:
// among loop 3 and one-shots 5 and 9, voice 5 goes.
Voice& VoiceMixer::freeSlot(std::vector<std::shared_ptr<const AudioClip>>& released) {
  for (Voice& v : voices_)
    if (v.id == 0) return v;
  for (Voice& v : voices_)
    if (v.ended) return v;
  auto older = [](const Voice& a, const Voice& b) { return a.id < b.id; };
  auto oneShots = voices_ | std::views::filter([](const Voice& v) { return !v.loop; });
  Voice& victim =
      oneShots.empty() ? *std::ranges::min_element(voices_, older) : *std::ranges::min_element(oneShots, older);
  released.push_back(std::move(victim.clip));
  return victim;
}

VoiceId VoiceMixer::play(const PlayRequest& request, std::vector<std::shared_ptr<const AudioClip>>& released) {
  Voice& slot = freeSlot(released);
  // True for an ended slot not yet collected. Overwriting its clip below could free it right here
  // instead of in the caller's hands.
  if (slot.clip) released.push_back(std::move(slot.clip));
  float volume = sanitisedVolume(request.volume);
  slot = Voice{next_++, request.clip, 0.0, volume, volume, request.loop, false};
  if (request.fadeInSeconds > 0) {
    slot.gain = 0;
    slot.rampSeconds = request.fadeInSeconds;
  }
  if (request.spatial) {
    // The ear gains start at their target, so a distant voice does not begin loud and glide down.
    StereoGain g = spatialGain(listener_, request.position);
    slot.spatial = true;
    slot.source = request.position;
    slot.left = g.left;
    slot.right = g.right;
  }
  return slot.id;
}

void VoiceMixer::stop(VoiceId voice) {
  if (Voice* v = find(voice)) v->ended = true;
}

void VoiceMixer::fadeOut(VoiceId voice, float seconds) {
  Voice* v = find(voice);
  if (!v || v->ended) return;
  // Written as a negation so that NaN also ends the voice at once.
  if (!(seconds > 0)) {
    v->ended = true;
    return;
  }
  v->targetGain = 0;
  // rampSeconds is the time for a full swing of 1, hence the division: fading from 0.25 in 2 s
  // gives 8 s per full swing, of which a quarter is needed. The floor avoids dividing by zero.
  v->rampSeconds = seconds / std::max(v->gain, 1e-3f);  // from where it is to silence in `seconds`
  v->fadingOut = true;
}

void VoiceMixer::setVolume(VoiceId voice, float volume) {
  Voice* v = find(voice);
  // A fading voice ends only when its gain reaches 0, so a new target must not replace that one.
  if (!v || v->ended || v->fadingOut) return;
  v->targetGain = sanitisedVolume(volume);
}

bool VoiceMixer::isPlaying(VoiceId voice) const {
  const Voice* v = find(voice);
  return v && !v->ended;
}

std::size_t VoiceMixer::activeVoices() const {
  return static_cast<std::size_t>(std::ranges::count_if(voices_, [](const Voice& v) { return v.id && !v.ended; }));
}

void VoiceMixer::mixVoice(Voice& v, float* out, std::size_t frames, const OutputFormat& format) {
  const AudioClip& clip = *v.clip;
  const std::size_t length = clip.frameCount();
  // An empty clip has no frame to read and no length to wrap by; a looping one stays alive in
  // silence.
  if (length == 0) {
    v.ended = !v.loop;
    return;
  }
  const double step = clipStep(clip, format);
  const float rate = static_cast<float>(format.sampleRate);
  const float clickFree = 1.0f / std::max(1.0f, kRampSeconds * rate);
  const float rampStep = v.rampSeconds > 0 ? 1.0f / std::max(1.0f, v.rampSeconds * rate) : clickFree;
  StereoGain ears;
  if (v.spatial) ears = spatialGain(listener_, v.source);
  const float* samples = clip.samples().data();
  const int clipChannels = clip.channels();
  const int outChannels = format.channels;
  for (std::size_t f = 0; f < frames; ++f) {
    if (v.position >= static_cast<double>(length)) {
      if (!v.loop) {
        v.ended = true;
        return;
      }
      // fmod rather than one subtraction, since a step can pass the end of a very short clip more
      // than once. The fraction is kept, so the loop stays in time.
      v.position = std::fmod(v.position, static_cast<double>(length));
    }
    const auto i = static_cast<std::size_t>(v.position);
    const auto frac = static_cast<float>(v.position - static_cast<double>(i));
    const float* a = samples + i * clipChannels;
    // The last frame blends into the first when looping, and into silence otherwise.
    const float* b = i + 1 < length ? a + clipChannels : (v.loop ? samples : nullptr);
    v.gain += std::clamp(v.targetGain - v.gain, -rampStep, rampStep);
    if (v.fadingOut && v.gain <= 0) {
      v.ended = true;
      return;
    }
    // A slow fade-in is used up once it arrives, so later volume changes take the short default
    // ramp.
    if (v.gain == v.targetGain) v.rampSeconds = 0;
    v.left += std::clamp(ears.left - v.left, -clickFree, clickFree);
    v.right += std::clamp(ears.right - v.right, -clickFree, clickFree);
    float* frame = out + f * outChannels;
    for (int c = 0; c < outChannels; ++c) {
      float x = channelSample(a, clipChannels, c, outChannels);
      float y = b ? channelSample(b, clipChannels, c, outChannels) : 0.0f;
      float ear = outChannels == 1 ? (v.left + v.right) * 0.5f : c == 0 ? v.left : c == 1 ? v.right : 1.0f;
      frame[c] += (x + (y - x) * frac) * v.gain * ear;
    }
    v.position += step;
  }
}

void VoiceMixer::render(float* out, std::size_t frames, const OutputFormat& format) {
  const std::size_t count = frames * static_cast<std::size_t>(format.channels);
  // Voices add to the buffer, so it must start at zero; this also gives silence while paused.
  std::fill(out, out + count, 0.0f);
  if (paused_) return;
  for (Voice& v : voices_)
    if (v.id && !v.ended) mixVoice(v, out, frames, format);
  muffle(out, frames, format);
  for (std::size_t i = 0; i < count; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
}

// A one-pole low-pass per channel whose strength follows `muffled_`, so surfacing and diving blend
// instead of switching.
void VoiceMixer::muffle(float* out, std::size_t frames, const OutputFormat& format) {
  const float rate = static_cast<float>(format.sampleRate);
  const float blendStep = 1.0f / std::max(1.0f, kMuffleSeconds * rate);
  const float under = 1.0f - std::exp(-2.0f * std::numbers::pi_v<float> * kUnderwaterCutoffHz / rate);
  const float target = listener_.underwater ? 1.0f : 0.0f;
  const int channels = std::min(format.channels, kMaxChannels);
  for (std::size_t f = 0; f < frames; ++f) {
    muffled_ += std::clamp(target - muffled_, -blendStep, blendStep);
    // At 1 the filter passes the input through while keeping lowPass_ current, so a dive starts
    // from the present signal; fully submerged, it equals `under`.
    const float a = 1.0f + (under - 1.0f) * muffled_;
    float* frame = out + f * static_cast<std::size_t>(format.channels);
    for (int c = 0; c < channels; ++c) {
      lowPass_[c] += a * (frame[c] - lowPass_[c]);
      frame[c] = lowPass_[c];
    }
  }
}

void VoiceMixer::skip(std::size_t frames, const OutputFormat& format) {
  if (paused_) return;
  for (Voice& v : voices_) {
    if (!v.id || v.ended) continue;
    const auto length = static_cast<double>(v.clip->frameCount());
    v.gain = v.targetGain;
    if (v.fadingOut) {
      v.ended = true;
      continue;
    }
    v.position += clipStep(*v.clip, format) * static_cast<double>(frames);
    if (v.position < length) continue;
    // fmod by zero would give NaN, so an empty looping clip just stays alive, as in mixVoice().
    if (v.loop && length > 0)
      v.position = std::fmod(v.position, length);
    else
      v.ended = !v.loop;
  }
}

// Adds at most one entry per slot, then resets the slot to id 0, which makes it free again.
void VoiceMixer::collectEnded(std::vector<std::shared_ptr<const AudioClip>>& released) {
  for (Voice& v : voices_) {
    if (!v.id || !v.ended) continue;
    released.push_back(std::move(v.clip));
    v = Voice{};
  }
}

}  // namespace eng
