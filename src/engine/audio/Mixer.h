#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/Listener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/math/MathTypes.h"

namespace eng {

// One sound that is playing; 0 is never a voice.
using VoiceId = std::uint64_t;

struct PlayRequest {
  std::shared_ptr<const AudioClip> clip;  // never null
  float volume = 1;                       // in [0, 1]
  bool loop = false;
  Ref<GameObject> source;  // the object whose audio source asked
  double gameTime = 0;     // when it was asked, in game seconds
  // A spatial voice comes from `position` in the world; the others (music, menus) play centred.
  bool spatial = false;
  Vec3 position{0, 0, 0};
  float fadeInSeconds = 0;  // rises from silence over this long instead of starting at full volume
};

// Where sounds go: the platform's audio device, or a recorder in headless runs. Voices overlap freely;
// a voice that ends (or is stopped) reads as not playing and ignores later calls.
class Mixer {
 public:
  virtual ~Mixer() = default;
  virtual VoiceId play(const PlayRequest& request) = 0;
  virtual void stop(VoiceId voice) = 0;
  // Fades the voice to silence over `seconds`, then stops it.
  virtual void fadeOut(VoiceId voice, float seconds) = 0;
  virtual void setVolume(VoiceId voice, float volume) = 0;
  virtual bool isPlaying(VoiceId voice) const = 0;
  // Real time has passed; a backend that plays on the device's own clock has nothing to do here.
  virtual void advance(double seconds) = 0;
  // The application went to the background or came back.
  virtual void setPaused(bool paused) = 0;
  virtual void setListener(const Listener& listener) = 0;
};

}  // namespace eng
