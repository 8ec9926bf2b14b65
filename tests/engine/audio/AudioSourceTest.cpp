/*
 * Runs audio sources inside a real engine and checks what reaches the mixer. The fixture writes
 * short clips into a temporary folder, hands a NullMixer to the audio system, mounts a two-object
 * scene and runs one frame, so the looping music is already recorded when a test body begins.
 * Tests act on sources through scene paths, move time on in steps of 0.02 s, then read the mixer's
 * play records, voice volumes and playing state. Captured log lines show which problems were
 * reported, and how often.
 */
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>

#include "WavBytes.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioTypes.h"
#include "engine/audio/NullMixer.h"
#include "engine/core/Core.h"
#include "support/SceneText.h"

using namespace eng;

namespace {

// A sound manager's shape: cues through the object's own source, music on a looping child source.
constexpr const char* kScene = R"({"objects": [
  {"name": "Sound", "components": [{"type": "AudioSource"}], "children": [
    {"name": "Music", "components": [{"type": "AudioSource", "fields": {"clip": "Music", "loop": true, "volume": 0.8}}]}]}
]})";

// The constructor's order matters: clips exist before the audio system is given their folder, and
// the system and its types are in place before the scene that names AudioSource is mounted.
struct AudioSourceTest : ::testing::Test {
  Engine engine;
  // Not owned here. The audio system receives the unique_ptr, so this pointer is good only while
  // the engine keeps that system.
  NullMixer* mixer = nullptr;
  scenetest::SceneText scenes;
  std::filesystem::path clips;

  AudioSourceTest() {
    engine.log().setStderr(false);
    engine.log().startCapture();
    // mkdtemp replaces the six X characters in place and creates the folder, so it needs a
    // writable string. The result is a unique path, which keeps test runs apart.
    std::string pattern = (std::filesystem::temp_directory_path() / "audio-clips-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temp folder");
    clips = pattern;
    writeClip("Click", 800);  // 0.1 s at 8000 Hz
    writeClip("Music", 4000);
    auto m = std::make_unique<NullMixer>();
    // Taken before the move below, which leaves m empty.
    mixer = m.get();
    engine.addSystem(std::make_unique<AudioSystem>(engine, std::move(m), clips));
    registerAudioTypes(engine.types());
    scenes.mount(engine, kScene);
    engine.frame(0.02);
  }
  ~AudioSourceTest() override {
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the whole test program.
    std::error_code ec;
    std::filesystem::remove_all(clips, ec);
  }
  void writeClip(const std::string& name, size_t frames) {
    auto bytes = audiotest::wavBytes({.data = audiotest::pcm16(std::vector<std::int16_t>(frames, 1000))});
    // The stream is a temporary, so the file is flushed and closed at the end of this statement
    // and is complete when the function returns.
    std::ofstream(clips / (name + ".wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  }
  // The path must name an object in the active scene, because the result of find is dereferenced
  // unchecked. source() likewise needs an AudioSource on that object.
  GameObject& object(const char* path) { return *engine.activeScene()->find(path); }
  AudioSource& source(const char* path) { return *object(path).getComponent<AudioSource>(); }
  // Runs n frames of 0.02 s each, so frames(50) is one second.
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine.frame(0.02);
  }
  // Counts captured lines that contain the text, from the start of the capture in the constructor.
  // A line with several matches counts once.
  size_t logLinesWith(const std::string& text) {
    size_t n = 0;
    for (const auto& l : engine.log().captured()) n += l.text.find(text) != std::string::npos;
    return n;
  }
};

TEST_F(AudioSourceTest, LoopingSourceSoundsExactlyWhileItsObjectIsActive) {
  ASSERT_EQ(mixer->plays().size(), 1u);
  // Held by value, so it does not depend on the list of plays as later plays are added.
  const PlayRecord first = mixer->plays()[0];
  EXPECT_EQ(first.clip, "Music");
  EXPECT_FLOAT_EQ(first.volume, 0.8f);
  EXPECT_TRUE(first.loop);
  EXPECT_EQ(first.source.get(), &object("/Sound/Music"));
  EXPECT_DOUBLE_EQ(first.gameTime, 0);

  // The music lasts 4000 / 8000 = 0.5 s, so one second covers it twice.
  frames(50);  // a second: far past the clip's length, and it loops on
  EXPECT_TRUE(source("/Sound/Music").isPlaying());
  object("/Sound/Music").setActive(false);
  EXPECT_FALSE(source("/Sound/Music").isPlaying());
  EXPECT_FALSE(mixer->isClipPlaying("Music"));

  frames(10);
  object("/Sound/Music").setActive(true);
  ASSERT_EQ(mixer->plays().size(), 2u);
  // Game time goes on while the object is inactive: 1 frame in the constructor, 50 and then 10
  // make 61 frames of 0.02 s, which is 1.22 s.
  EXPECT_NEAR(mixer->plays()[1].gameTime, 1.22, 1e-9);
  EXPECT_TRUE(mixer->isPlaying(mixer->plays()[1].voice));
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEachPlaysToItsEnd) {
  // Drops the record of the music started by the fixture, so plays()[0] and plays()[1] below are
  // the two clicks.
  mixer->clearPlays();
  engine.time().setTimeScale(0);  // sound runs on real time: a paused game still hears its clicks
  AudioSource& cues = source("/Sound");
  cues.setVolume(0.5f);
  cues.playOneShot({"Click"}, 0.5f);
  cues.playOneShot({"Click"});
  ASSERT_EQ(mixer->playCount("Click"), 2u);
  // A cue's volume is the source's volume times its own scale: 0.5 x 0.5 = 0.25 here, and 0.5 x 1
  // for the cue without a scale.
  EXPECT_FLOAT_EQ(mixer->plays()[0].volume, 0.25f);
  EXPECT_FLOAT_EQ(mixer->plays()[1].volume, 0.5f);
  EXPECT_EQ(mixer->plays()[1].sourceName, "Sound");
  EXPECT_FALSE(cues.isPlaying());  // one-shots are not the source's own clip

  cues.setVolume(1);  // reaches the cues that are sounding
  // Each cue keeps its own scale when the source's volume changes: 1 x 0.5 and 1 x 1.
  EXPECT_FLOAT_EQ(mixer->volumeOf(mixer->plays()[0].voice), 0.5f);
  EXPECT_FLOAT_EQ(mixer->volumeOf(mixer->plays()[1].voice), 1);

  // Four frames are 0.08 s, inside the 0.1 s click. Two more make 0.12 s, which is past its end.
  frames(4);
  EXPECT_TRUE(mixer->isPlaying(mixer->plays()[0].voice));
  EXPECT_TRUE(mixer->isPlaying(mixer->plays()[1].voice));
  frames(2);
  EXPECT_FALSE(mixer->isClipPlaying("Click"));
}

TEST_F(AudioSourceTest, TheAppGoingToTheBackgroundHoldsTheSound) {
  source("/Sound").playOneShot({"Click"});
  VoiceId click = mixer->plays().back().voice;
  engine.notifyPause(true);
  // Holds the pause for 0.4 s, four times the click's length. After resuming, 6 frames (0.12 s)
  // are enough for the click to finish.
  frames(20);
  EXPECT_TRUE(mixer->isPlaying(click));
  engine.notifyPause(false);
  frames(6);
  EXPECT_FALSE(mixer->isPlaying(click));
}

// "Hit" comes in three takes (a fifth one past a gap does not count); music keeps its one recording.
TEST_F(AudioSourceTest, ACueSoundsOneOfItsTakesAtRandomAndTheSameSeedPicksTheSameOnes) {
  for (const char* take : {"Hit", "Hit_2", "Hit_3", "Hit_5", "Music_2"}) writeClip(take, 200);
  // Reseeds the choice of takes, plays the cue 30 times and returns the clip names in play order.
  // Clearing the records first keeps each list to its own 30 plays.
  auto picks = [&](std::uint64_t seed) {
    engine.system<AudioSystem>()->seedTakes(seed);
    mixer->clearPlays();
    for (int i = 0; i < 30; ++i) source("/Sound").playOneShot({"Hit"});
    std::vector<std::string> heard;
    for (const auto& p : mixer->plays()) heard.push_back(p.clip);
    return heard;
  };
  const auto first = picks(7);
  for (const char* take : {"Hit", "Hit_2", "Hit_3"})
    EXPECT_NE(std::find(first.begin(), first.end(), take), first.end()) << take << " is never heard";
  // Hit_4 does not exist, so the numbering ends at Hit_3 and the later file is not picked.
  EXPECT_EQ(std::find(first.begin(), first.end(), "Hit_5"), first.end());
  // The seeds are fixed, so both comparisons give the same outcome on every run and do not depend
  // on luck.
  EXPECT_EQ(picks(7), first);
  EXPECT_NE(picks(8), first);
  // The engine's generator must still give the first number of a fresh Random(1). A single draw
  // from it by the 90 cues above would shift the sequence.
  EXPECT_FLOAT_EQ(engine.random().value(), Random(1).value()) << "sound draws none of the game's numbers";

  mixer->clearPlays();
  // Music_2 was written above, so a source that chose among takes for its own clip could record
  // that name and leave fewer than five plays of "Music".
  for (int i = 0; i < 5; ++i) source("/Sound/Music").play();
  EXPECT_EQ(mixer->playCount("Music"), 5u);
}

TEST_F(AudioSourceTest, AMissingClipIsReportedOnceAndPlaysAsSilence) {
  source("/Sound").playOneShot({"Nope"});
  source("/Sound").playOneShot({"Nope"});
  // A missing clip still makes a play record each time; it is only the log message that is not
  // repeated.
  EXPECT_EQ(mixer->playCount("Nope"), 2u);
  EXPECT_EQ(logLinesWith("\"Nope\""), 1u);
  frames(1);
  EXPECT_FALSE(mixer->isClipPlaying("Nope"));
}

TEST_F(AudioSourceTest, StoppedOrDisabledSourcesAreSilent) {
  AudioSource& cues = source("/Sound");
  cues.playOneShot({"Click"});
  // stop() on the source also ends its one-shots, although isPlaying() does not count them.
  cues.stop();
  EXPECT_FALSE(mixer->isClipPlaying("Click"));

  source("/Sound/Music").stop();
  EXPECT_FALSE(mixer->isClipPlaying("Music"));
  source("/Sound/Music").play();
  EXPECT_TRUE(mixer->isClipPlaying("Music"));

  mixer->clearPlays();
  cues.setEnabled(false);
  cues.playOneShot({"Click"});
  EXPECT_TRUE(mixer->plays().empty());
  EXPECT_EQ(logLinesWith("Can not play a disabled audio source"), 1u);
  cues.playOneShot({});  // no clip: nothing, and nothing to report
  // The shorter text would match any message of this kind, so a count still at 1 shows that the
  // empty clip added none.
  EXPECT_EQ(logLinesWith("Can not play"), 1u);
}

TEST_F(AudioSourceTest, VolumeStaysInZeroToOne) {
  AudioSource& music = source("/Sound/Music");
  // The order of the cases matters: NaN is ignored and leaves the volume as it was, so the last
  // case expects the 0.3 set by the one before it.
  const std::pair<float, float> cases[] = {{2, 1}, {-1, 0}, {0.3f, 0.3f}, {NAN, 0.3f}};
  for (auto [set, expected] : cases) {
    music.setVolume(set);
    EXPECT_FLOAT_EQ(music.volume(), expected);
    // plays()[0] is the looping music started in the fixture, so the limited value must also reach
    // a voice that is already sounding.
    EXPECT_FLOAT_EQ(mixer->volumeOf(mixer->plays()[0].voice), expected);
  }
}

TEST_F(AudioSourceTest, ClipNamesInScenesStayInsideTheClipFolder) {
  // Each entry is pasted into the JSON as it stands, hence the inner quotes; 42 becomes a number
  // where a string is needed. The others try a parent folder, an absolute path and an empty path
  // segment.
  const char* bad[] = {R"("../secret")", R"("/etc/passwd")", R"("a//b")", "42"};
  for (const char* name : bad) {
    std::string error = scenes.error(engine, std::string(R"({"objects": [{"name": "S", "components": [
      {"type": "AudioSource", "fields": {"clip": )") +
                                                 name + "}}]}]}");
    // The error must carry the path of the offending field, so that someone editing a scene can
    // find it.
    EXPECT_NE(error.find("/objects/0/components/0/fields/clip"), std::string::npos) << name << ": " << error;
  }
  // A subfolder and a space are allowed. The fixture writes no such clip, so acceptance depends on
  // the form of the name and not on the file being there.
  EXPECT_EQ(scenes.error(engine, R"({"objects": [{"name": "S", "components": [
    {"type": "AudioSource", "fields": {"clip": "cries/male 2.wav"}}]}]})"),
            "");
}

}  // namespace

namespace {

// A frozen game is quiet: what sounded before the freeze is held, the clicks of the pause panel still
// sound, and the volume settings scale music and effects apart.
TEST_F(AudioSourceTest, FreezingHoldsTheEffectsThatWereSoundingAndTheSettingsScaleMusicAndEffects) {
  AudioSource& cues = source("/Sound");
  cues.playOneShot({"Music"});  // a long effect, sounding when the game pauses
  // The effect lasts 0.5 s and this test runs only three more frames in all, so it cannot end by
  // itself before the last check.
  frames(1);
  const VoiceId before = mixer->plays().back().voice;
  engine.time().setTimeScale(0);
  // The time scale is changed between frames; the frame that follows carries the freeze to the
  // voices already sounding.
  frames(1);
  EXPECT_FLOAT_EQ(mixer->volumeOf(before), 0);
  cues.playOneShot({"Click"});
  EXPECT_FLOAT_EQ(mixer->volumeOf(mixer->plays().back().voice), 1) << "a click while paused sounds";
  engine.time().setTimeScale(1);
  frames(1);
  EXPECT_FLOAT_EQ(mixer->volumeOf(before), 1) << "resuming brings it back";

  auto& audio = *engine.system<AudioSystem>();
  // The first value scales music, the second effects. Both voices checked below play the clip
  // named "Music", so the split does not follow the clip's name: the effect goes to 1 x 0.25.
  audio.setVolumes(0.5f, 0.25f);
  EXPECT_FLOAT_EQ(mixer->volumeOf(mixer->plays()[0].voice), 0.4f) << "the looping music at 0.8 x 0.5";
  EXPECT_FLOAT_EQ(mixer->volumeOf(before), 0.25f);
}

}  // namespace
