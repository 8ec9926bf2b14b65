// The mix of a shipped cry as the player hears it: placed beside the listener, and muffled under water.
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <vector>

#include "engine/audio/Spatial.h"
#include "engine/audio/WavDecoder.h"
#include "engine/audio/sdl/VoiceMixer.h"

using namespace eng;

namespace {

// Returns null if the clip cannot be decoded. A missing file ends the same way, because it is read
// as zero bytes. Callers assert on the result before they use it.
std::shared_ptr<const AudioClip> shippedClip(const char* name) {
  const auto file =
      std::filesystem::path(SHARK_TEST_DIR).parent_path() / "assets" / "audio" / (std::string(name) + ".wav");
  std::ifstream in(file, std::ios::binary);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why;
  auto wav = decodeWav(bytes, why);
  if (!wav) return nullptr;
  return std::make_shared<const AudioClip>(name, wav->sampleRate, wav->channels, std::move(wav->samples));
}

struct Ears {
  double left = 0, right = 0;  // energy per channel
  double leftEdges = 0;        // energy of the left channel's sample-to-sample change: the highs
};

// Renders the whole cry played at `where` for a listener at the origin facing +Z (right is +X).
Ears hear(const std::shared_ptr<const AudioClip>& clip, Vec3 where, bool underwater) {
  // A new mixer for each call, so no filter state or voice carries over from one measurement to
  // the next.
  VoiceMixer mixer(4);
  OutputFormat format{48000, 2};
  Listener listener;
  listener.underwater = underwater;
  mixer.setListener(listener);
  // 48000 frames of two channels, one second in all, rendered with no voice playing. The cry must
  // start only after this, or its beginning would be measured with the filter still blending in.
  std::vector<float> settle(format.sampleRate * 2);  // the filter blends in as the camera dives
  mixer.render(settle.data(), format.sampleRate, format);
  std::vector<std::shared_ptr<const AudioClip>> released;
  PlayRequest r;
  r.clip = clip;
  r.spatial = true;
  r.position = where;
  mixer.play(r, released);
  // The clip's length counted in output frames, with a small margin so that the resampled tail is
  // not cut off.
  const std::size_t frames = std::size_t(clip->duration() * format.sampleRate) + 256;
  std::vector<float> out(frames * 2);
  mixer.render(out.data(), frames, format);
  Ears e;
  for (std::size_t f = 0; f < frames; ++f) {
    e.left += out[2 * f] * out[2 * f];
    e.right += out[2 * f + 1] * out[2 * f + 1];
    if (f > 0) {
      double d = out[2 * f] - out[2 * (f - 1)];
      e.leftEdges += d * d;
    }
  }
  return e;
}

TEST(SpatialMixTest, ACryToTheLeftIsLouderInTheLeftEarAndFadesWithDistance) {
  auto cry = shippedClip("femaleDie1");
  ASSERT_TRUE(cry);
  Ears left = hear(cry, {-6, 0, 2}, false);
  EXPECT_GT(left.left, 2 * left.right);
  Ears right = hear(cry, {6, 0, 2}, false);
  EXPECT_GT(right.right, 2 * right.left);
  Ears ahead = hear(cry, {0, 0, 5}, false);
  // The tolerance is relative to the measured energy, so it holds whatever the clip's length and
  // level.
  EXPECT_NEAR(ahead.left, ahead.right, 1e-6 * ahead.left);
  // The same direction at ten times the distance: (-60, 20) is 10 x (-6, 2). Panning is therefore
  // alike in both, and the drop comes from distance alone.
  Ears far = hear(cry, {-60, 0, 20}, false);
  EXPECT_LT(far.left, 0.1 * left.left);
  // Past the limit the result must be exactly 0, not merely very quiet.
  EXPECT_EQ(hear(cry, {0, 0, kSilentBeyond + 1}, false).left, 0);
}

// Every take of the splash, the cue that fish, balloons and the world's water play.
TEST(SpatialMixTest, ASplashLeftOfTheListenerIsLouderInTheLeftEar) {
  for (const char* take : {"splashSound", "splashSound_2", "splashSound_3"}) {
    SCOPED_TRACE(take);
    auto splash = shippedClip(take);
    ASSERT_TRUE(splash);
    Ears left = hear(splash, {-5, 0, 1}, false);
    EXPECT_GT(left.left, 2 * left.right);
    EXPECT_GT(left.right, 0) << "the far ear still hears it";
  }
}

TEST(SpatialMixTest, UnderWaterTheHighsAreCutButTheCryIsStillThere) {
  auto cry = shippedClip("femaleDie1");
  ASSERT_TRUE(cry);
  // Both renders use the same clip and position, so the water is the only difference between them.
  Ears dry = hear(cry, {-3, 0, 3}, false);
  Ears wet = hear(cry, {-3, 0, 3}, true);
  EXPECT_LT(wet.leftEdges, 0.25 * dry.leftEdges) << "the highs should be cut";
  EXPECT_GT(wet.left, 0.1 * dry.left) << "the lows should still be heard";
}

TEST(SpatialMixTest, PanningNeverRaisesAnEarAboveTheCentredLevel) {
  Listener l;
  // (0, 0, 0) is the listener's own position, where there is no direction to pan by. A NaN from
  // dividing by that distance would fail these comparisons too.
  for (Vec3 p : {Vec3(-1, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1), Vec3(0, 0, 0), Vec3(-20, 5, 3)}) {
    StereoGain g = spatialGain(l, p);
    EXPECT_LE(g.left, 1.0f);
    EXPECT_LE(g.right, 1.0f);
    EXPECT_GE(g.left, 0.0f);
    EXPECT_GE(g.right, 0.0f);
  }
}

TEST(SpatialMixTest, AFadedOutLoopEndsAfterItsFadeAndAFadeInStartsSilent) {
  VoiceMixer mixer(4);
  // At 1000 Hz in mono, one output sample is one millisecond, so indexes into out read as times.
  OutputFormat format{1000, 1};
  std::vector<std::shared_ptr<const AudioClip>> released;
  PlayRequest r;
  // A constant level, so the output shows the fade's own curve. The clip lasts only 0.1 s and is
  // looped to outlast both fades.
  r.clip = std::make_shared<const AudioClip>("dc", 1000, 1, std::vector<float>(100, 0.5f));
  r.loop = true;
  r.fadeInSeconds = 0.5f;
  VoiceId v = mixer.play(r, released);
  std::vector<float> out(1000);
  mixer.render(out.data(), 1000, format);
  EXPECT_LT(out[10], 0.05f);
  // Halfway through the 500-frame fade-in: 0.5 x 250 / 500 = 0.25. By frame 900 the fade is over
  // and the full 0.5 is heard.
  EXPECT_NEAR(out[250], 0.25f, 0.02f);
  EXPECT_NEAR(out[900], 0.5f, 1e-4f);
  mixer.fadeOut(v, 0.2f);
  // Covers 100 of the fade's 200 frames, so the voice is still playing. Frame 50 is at 0.5 x (1 -
  // 50 / 200) = 0.375, and the next render passes the end of the fade.
  mixer.render(out.data(), 100, format);
  EXPECT_TRUE(mixer.isPlaying(v));
  EXPECT_NEAR(out[50], 0.375f, 0.02f) << "a quarter of the way down after a quarter of the fade";
  mixer.render(out.data(), 200, format);
  EXPECT_FALSE(mixer.isPlaying(v));
}

}  // namespace
