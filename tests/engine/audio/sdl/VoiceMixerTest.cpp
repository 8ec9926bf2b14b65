/*
 * Checks VoiceMixer sample by sample without a sound device, by calling render() directly on short
 * clips with known values. Rig bundles a mixer, an output format and the list that receives clips
 * the mixer lets go of. Since voices move on only through render() and skip(), each expected
 * position can be counted in frames. The tests cover mixing, looping, resampling, volume glides,
 * pausing, skipping and what happens when the pool is full.
 */
#include <gtest/gtest.h>
#include <memory>
#include <vector>

#include "engine/audio/sdl/VoiceMixer.h"

using namespace eng;

namespace {

using Clip = std::shared_ptr<const AudioClip>;

// Samples are interleaved, so a stereo clip has half as many frames as samples.
Clip clipOf(std::vector<float> samples, int rate = 48000, int channels = 1) {
  return std::make_shared<const AudioClip>("test", rate, channels, std::move(samples));
}

PlayRequest request(Clip clip, float volume = 1, bool loop = false) {
  PlayRequest r;
  r.clip = std::move(clip);
  r.volume = volume;
  r.loop = loop;
  return r;
}

// Starts as 8 voices into 48 kHz stereo. The format is passed with each render, so a test may
// change it beforehand.
struct Rig {
  VoiceMixer mixer{8};
  OutputFormat format{48000, 2};
  std::vector<Clip> released;

  VoiceId play(Clip clip, float volume = 1, bool loop = false) {
    return mixer.play(request(clip, volume, loop), released);
  }
  std::vector<float> render(std::size_t frames) {
    std::vector<float> out(frames * format.channels, 7.0f);  // garbage the mixer must overwrite
    mixer.render(out.data(), frames, format);
    return out;
  }
  // The left channel of each frame.
  std::vector<float> left(std::size_t frames) {
    auto out = render(frames);
    std::vector<float> l;
    for (std::size_t i = 0; i < out.size(); i += format.channels) l.push_back(out[i]);
    return l;
  }
};

// A failed ASSERT leaves only this helper and the calling test goes on. It is needed to keep the
// loop from reading past a shorter result.
void expectNear(const std::vector<float>& got, const std::vector<float>& want, const char* what) {
  ASSERT_EQ(got.size(), want.size()) << what;
  for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], 1e-5) << what << " at frame " << i;
}

TEST(VoiceMixerTest, OverlappingVoicesSumScaleAndClip) {
  struct Voice {
    float level, volume;
  };
  struct Case {
    const char* what;
    std::vector<Voice> voices;
    float expected;
  };
  // Each voice adds level x volume, with the volume limited to 1 first and the sum limited to the
  // range -1 to 1 last: 0.5 x 0.5 + 0.5 x 1 = 0.75, while 0.75 + 0.75 = 1.5 becomes 1.
  const std::vector<Case> cases = {
      {"one voice", {{0.25f, 1}}, 0.25f},
      {"two one-shots add up", {{0.25f, 1}, {0.5f, 1}}, 0.75f},
      {"volume scales", {{0.5f, 0.5f}}, 0.25f},
      {"volume and overlap together", {{0.5f, 0.5f}, {0.5f, 1}}, 0.75f},
      {"a sum past full scale clips", {{0.75f, 1}, {0.75f, 1}}, 1.0f},
      {"and so does a negative one", {{-0.75f, 1}, {-0.75f, 1}}, -1.0f},
      {"a volume above 1 plays at 1", {{0.5f, 3}}, 0.5f},
  };
  for (const auto& c : cases) {
    Rig rig;
    // The clips are 16 frames long and only 8 are rendered, so no voice ends within the measured
    // part.
    for (const auto& v : c.voices) rig.play(clipOf(std::vector<float>(16, v.level)), v.volume);
    auto out = rig.render(8);
    for (float s : out) ASSERT_NEAR(s, c.expected, 1e-6) << c.what;
  }
}

TEST(VoiceMixerTest, OneShotsEndAndLoopsWrap) {
  const std::vector<float> ramp{0.1f, 0.2f, 0.3f, 0.4f};
  Rig rig;
  VoiceId once = rig.play(clipOf(ramp));
  expectNear(rig.left(6), {0.1f, 0.2f, 0.3f, 0.4f, 0, 0}, "one-shot");
  EXPECT_FALSE(rig.mixer.isPlaying(once));

  VoiceId loop = rig.play(clipOf(ramp), 1, true);
  // Ten frames are two full rounds of the four-frame clip and two more, so both wraps are checked
  // for a gap or a repeated sample.
  expectNear(rig.left(10), {0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f, 0.3f, 0.4f, 0.1f, 0.2f}, "loop");
  EXPECT_TRUE(rig.mixer.isPlaying(loop));
  rig.mixer.stop(loop);
  EXPECT_FALSE(rig.mixer.isPlaying(loop));
  expectNear(rig.left(2), {0, 0}, "stopped loop");
}

TEST(VoiceMixerTest, ResamplesRateAndChannels) {
  // 24 kHz into 48 kHz: every other output frame lies halfway between two clip frames.
  Rig rig;
  VoiceId v = rig.play(clipOf({0, 0.2f, 0.4f, 0.6f}, 24000));
  // Each output frame moves half a clip frame. After the last sample the interpolation runs
  // towards silence, which gives 0.3 between 0.6 and 0, and the voice ends at frame 8.
  expectNear(rig.left(9), {0, 0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f, 0.3f, 0}, "upsampled");
  EXPECT_FALSE(rig.mixer.isPlaying(v));

  struct Case {
    const char* what;
    int clipChannels;
    std::vector<float> frame;
    int outChannels;
    std::vector<float> expected;
  };
  const std::vector<Case> cases = {
      {"mono to stereo plays on both sides", 1, {0.4f}, 2, {0.4f, 0.4f}},
      {"stereo to stereo keeps its sides", 2, {0.4f, -0.2f}, 2, {0.4f, -0.2f}},
      {"stereo to mono averages", 2, {0.4f, -0.2f}, 1, {0.1f}},
      {"stereo to four channels leaves the rear silent", 2, {0.4f, -0.2f}, 4, {0.4f, -0.2f, 0, 0}},
  };
  for (const auto& c : cases) {
    Rig r;
    r.format.channels = c.outChannels;
    std::vector<float> samples;
    // Repeats the frame so that the one rendered frame is not at the end of the clip.
    for (int i = 0; i < 4; ++i) samples.insert(samples.end(), c.frame.begin(), c.frame.end());
    r.play(clipOf(samples, 48000, c.clipChannels));
    auto out = r.render(1);
    expectNear(out, c.expected, c.what);
  }
}

TEST(VoiceMixerTest, VolumeChangesGlideInsteadOfClicking) {
  Rig rig;
  VoiceId v = rig.play(clipOf(std::vector<float>(4800, 0.5f)), 1, true);
  // Gets the voice sounding at full level first, so the change below has a level to glide down
  // from.
  rig.render(4);
  rig.mixer.setVolume(v, 0);
  const auto rampFrames = static_cast<std::size_t>(VoiceMixer::kRampSeconds * rig.format.sampleRate);
  auto out = rig.left(rampFrames + 10);
  EXPECT_GT(out[0], 0.45f);
  // The level may not rise at any point, and the check on out[0] above rules out a sudden drop at
  // the start.
  for (std::size_t i = 1; i < out.size(); ++i) EXPECT_LE(out[i], out[i - 1]) << "frame " << i;
  EXPECT_NEAR(out[rampFrames], 0.0f, 1e-4);
  EXPECT_TRUE(rig.mixer.isPlaying(v));  // silent, not stopped
}

TEST(VoiceMixerTest, PauseHoldsEveryVoiceWhereItIs) {
  Rig rig;
  rig.play(clipOf({0.1f, 0.2f, 0.3f, 0.4f}));
  expectNear(rig.left(2), {0.1f, 0.2f}, "before pause");
  rig.mixer.setPaused(true);
  expectNear(rig.left(3), {0, 0, 0}, "paused");
  // Skipping must have no effect while paused: playback resumes at the third sample, right where
  // it was held.
  rig.mixer.skip(100, rig.format);
  rig.mixer.setPaused(false);
  expectNear(rig.left(2), {0.3f, 0.4f}, "resumed");
}

TEST(VoiceMixerTest, SkipMovesVoicesOnWithoutSound) {
  Rig rig;
  VoiceId once = rig.play(clipOf(std::vector<float>(100, 0.5f), 24000));
  VoiceId loop = rig.play(clipOf({0.1f, 0.2f, 0.3f, 0.4f}, 48000), 1, true);
  // 150 output frames at 48 kHz are 75 frames of the 24 kHz one-shot, which has 100. The next 60
  // add 30, and 105 is past its end.
  rig.mixer.skip(150, rig.format);  // 75 frames of the one-shot
  EXPECT_TRUE(rig.mixer.isPlaying(once));
  rig.mixer.skip(60, rig.format);
  EXPECT_FALSE(rig.mixer.isPlaying(once));
  ASSERT_TRUE(rig.mixer.isPlaying(loop));
  expectNear(rig.left(1), {0.3f}, "loop after 210 frames");  // 210 = 52 * 4 + 2
}

TEST(VoiceMixerTest, FullPoolGivesUpItsOldestOneShotAndReleasesClipsOnTheMainThread) {
  VoiceMixer mixer(3);
  std::vector<Clip> released;
  // Kept in a variable so that its reference count can be followed. The request is a temporary and
  // is gone after the play statement, so it does not add to the counts below.
  Clip music = clipOf(std::vector<float>(64, 0.1f));
  VoiceId loop = mixer.play(request(music, 1, true), released);
  VoiceId first = mixer.play(request(clipOf(std::vector<float>(64, 0.1f)), 1, false), released);
  VoiceId second = mixer.play(request(clipOf(std::vector<float>(64, 0.1f)), 1, false), released);
  // The three places are taken, so one voice must go. The loop is the oldest but is spared, and
  // the oldest one-shot makes room; its clip lands in released.
  VoiceId third = mixer.play(request(clipOf(std::vector<float>(64, 0.1f)), 1, false), released);
  EXPECT_TRUE(mixer.isPlaying(loop));
  EXPECT_FALSE(mixer.isPlaying(first));
  EXPECT_TRUE(mixer.isPlaying(second));
  EXPECT_TRUE(mixer.isPlaying(third));
  EXPECT_EQ(released.size(), 1u);
  EXPECT_NE(third, first) << "a voice id is never reused";

  mixer.stop(loop);
  EXPECT_EQ(music.use_count(), 2) << "a stopped voice keeps its clip until the main thread collects it";
  // Moves the clip from the ended voice into released, which leaves it to the caller when the last
  // reference is dropped.
  mixer.collectEnded(released);
  EXPECT_EQ(music.use_count(), 2);  // now held by `released` only, besides this test
  released.clear();
  EXPECT_EQ(music.use_count(), 1);
  EXPECT_EQ(mixer.activeVoices(), 2u);
}

TEST(VoiceMixerTest, EmptyClipsEndAtOnceUnlessLooped) {
  Rig rig;
  VoiceId once = rig.play(AudioClip::silent("gone"));
  VoiceId loop = rig.play(AudioClip::silent("gone"), 1, true);
  // A loop without any samples has nothing to wrap around to. render() must still return, fill the
  // output with zeros and leave that voice playing.
  expectNear(rig.left(2), {0, 0}, "silence");
  EXPECT_FALSE(rig.mixer.isPlaying(once));
  EXPECT_TRUE(rig.mixer.isPlaying(loop));
}

}  // namespace
