/*
 * Exercises SdlMixer with and without an output device, picking the case through SDL's audio
 * driver hint. Without a device, time for the voices comes from advance(); with SDL's dummy
 * driver, the audio thread consumes them by the device's clock. Both tests run a one-shot beside a
 * loop and check that the one-shot ends by itself while the loop lasts until it is stopped.
 */
#include <SDL.h>
#include <chrono>
#include <gtest/gtest.h>
#include <thread>

#include "engine/audio/sdl/SdlMixer.h"
#include "engine/core/Log.h"

using namespace eng;

namespace {

// A mono clip at a constant level of 0.2. The frame count is cut to a whole number: 0.05 s at
// 22050 Hz gives 1102 frames.
std::shared_ptr<const AudioClip> clipOf(double seconds, int rate = 22050) {
  return std::make_shared<const AudioClip>("tone", rate, 1,
                                           std::vector<float>(static_cast<std::size_t>(seconds * rate), 0.2f));
}

PlayRequest request(std::shared_ptr<const AudioClip> clip, bool loop) {
  PlayRequest r;
  r.clip = std::move(clip);
  r.loop = loop;
  return r;
}

// The log belongs to the fixture and each mixer is local to a test body, so the log outlives the
// mixer that was given it. Capture starts in the constructor because opening a mixer can already
// log.
struct SdlMixerTest : ::testing::Test {
  Log log;
  SdlMixerTest() {
    log.setStderr(false);
    log.startCapture();
  }
  std::unique_ptr<SdlMixer> open(const char* driver) {
    // SDL reads this hint when its audio is initialised, so it has to be set before the mixer is
    // built.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    return std::make_unique<SdlMixer>(log);
  }
};

TEST_F(SdlMixerTest, WithoutADeviceItSaysSoOnceAndPlaysSilentlyOnRealTime) {
  auto mixer = open("no-such-driver");
  ASSERT_FALSE(mixer->hasDevice());
  ASSERT_EQ(log.captured().size(), 1u);
  EXPECT_TRUE(log.captured()[0].text.starts_with("Audio: no sound device")) << log.captured()[0].text;

  VoiceId cue = mixer->play(request(clipOf(0.5), false));
  VoiceId music = mixer->play(request(clipOf(0.5), true));
  // The cue lasts 0.5 s. It has played 0.3 s here; the 5 s while paused do not count, and the
  // later 0.25 s take it to 0.55 s, past its end.
  mixer->advance(0.3);
  EXPECT_TRUE(mixer->isPlaying(cue));
  mixer->setPaused(true);
  mixer->advance(5);
  EXPECT_TRUE(mixer->isPlaying(cue)) << "no time passes for sound while the app is paused";
  mixer->setPaused(false);
  mixer->advance(0.25);
  EXPECT_FALSE(mixer->isPlaying(cue));
  mixer->advance(10);
  EXPECT_TRUE(mixer->isPlaying(music));
  mixer->stop(music);
  EXPECT_FALSE(mixer->isPlaying(music));
  // Still the single line from opening: playing, pausing and stopping without a device add no
  // messages.
  EXPECT_EQ(log.captured().size(), 1u);
}

TEST_F(SdlMixerTest, OnTheDummyDriverTheAudioThreadPlaysVoicesToTheirEnd) {
  auto mixer = open("dummy");
  // The message printed here is the one logged when no device could be opened, so entry 0 exists
  // on this path.
  if (!mixer->hasDevice()) GTEST_SKIP() << "this SDL has no dummy audio driver: " << log.captured()[0].text;
  EXPECT_TRUE(log.captured().empty());
  EXPECT_GT(mixer->format().sampleRate, 0);
  EXPECT_GE(mixer->format().channels, 1);

  VoiceId cue = mixer->play(request(clipOf(0.05), false));
  VoiceId music = mixer->play(request(clipOf(0.05), true));
  EXPECT_TRUE(mixer->isPlaying(cue));
  // Played by the device's clock, not by advance(); give it ample time to get through 50 ms.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // Polls instead of sleeping for a fixed time, so the test goes on soon after the cue ends, and
  // the deadline keeps a stalled device from hanging it.
  while (mixer->isPlaying(cue) && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_FALSE(mixer->isPlaying(cue));
  EXPECT_TRUE(mixer->isPlaying(music));
  mixer->advance(0.02);  // frees the ended voice's slot on this thread
  mixer->stop(music);
  EXPECT_FALSE(mixer->isPlaying(music));
}

}  // namespace
