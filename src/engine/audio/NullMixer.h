#pragma once
#include <map>
#include <string_view>
#include <vector>

#include "engine/audio/Mixer.h"
#include "engine/audio/PlayRecord.h"

namespace eng {

// Plays nothing and remembers everything: each play in order, and which voices would still be sounding
// on real time (a one-shot lasts its clip's length; a loop until stopped).
class NullMixer final : public Mixer {
 public:
  VoiceId play(const PlayRequest& request) override;
  void stop(VoiceId voice) override { voices_.erase(voice); }
  // Nothing is heard here, so a fade ends the voice at once.
  void fadeOut(VoiceId voice, float) override { voices_.erase(voice); }
  void setVolume(VoiceId voice, float volume) override;
  bool isPlaying(VoiceId voice) const override { return voices_.count(voice) > 0; }
  void advance(double seconds) override;
  void setPaused(bool paused) override { paused_ = paused; }
  void setListener(const Listener& listener) override { listener_ = listener; }
  const Listener& listener() const { return listener_; }

  const std::vector<PlayRecord>& plays() const { return plays_; }
  void clearPlays() { plays_.clear(); }
  // Plays of one clip, any of its takes, since the last clear.
  std::size_t playCount(std::string_view clip) const;
  std::size_t voiceCount() const { return voices_.size(); }
  // The clip, or one of its takes, is sounding.
  bool isClipPlaying(std::string_view clip) const;
  // The current volume of a voice; 0 once it has ended.
  float volumeOf(VoiceId voice) const;

 private:
  struct Voice {
    std::string clip;
    float volume;
    bool loop;
    double remaining;
  };
  std::vector<PlayRecord> plays_;
  std::map<VoiceId, Voice> voices_;
  VoiceId next_ = 1;
  bool paused_ = false;
  Listener listener_;
};

}  // namespace eng
