/*
 * Checks which clips a sound manager hands to the mixer, from where they are heard and when they
 * stop. Tests load a scene, run a frame so that the managers start, call cues by their operation
 * name as a scene binding would, and read the mixer's list of plays. That list grows until it is
 * cleared, so tests that count plays per cue clear it before each call. The instance pointer is
 * static and shared by all managers, and it must empty when its scene goes.
 */
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "StateFixture.h"
#include "engine/audio/WavBytes.h"
#include "state/AudioManager.h"

namespace {

class AudioManagerTest : public StateFixture {
 protected:
  void SetUp() override {
    // The base has to run first, since loading needs the engine it prepares.
    StateFixture::SetUp();
    load("sound.json");
  }
  // A clip file of `seconds` of sound at 8000 Hz.
  void writeClip(const std::string& name, double seconds) {
    // 0.1 seconds become 800 samples, all of the same non-zero value.
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * 8000), 1000);
    auto bytes = audiotest::wavBytes({.data = audiotest::pcm16(samples)});
    // The temporary stream closes at the end of this statement, so the file is complete when the
    // function returns.
    std::ofstream(dir_ / "audio" / (name + ".wav"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  AudioManager& manager(const std::string& path = "/Sound") { return component<AudioManager>(path); }
  void call(const std::string& op, const std::string& path = "/Sound") {
    std::string why;
    // A fatal assertion inside a helper only leaves the helper; the calling test goes on and is
    // reported as failed.
    ASSERT_TRUE(eng::callOperation(manager(path), op, {}, &why)) << why;
  }
  std::vector<std::string> playedClips() const {
    std::vector<std::string> out;
    for (const auto& p : mixer_->plays()) out.push_back(p.clip);
    return out;
  }
};

TEST_F(AudioManagerTest, TheInstanceIsTheFirstManagerToStartAndGoesWithItsScene) {
  EXPECT_FALSE(AudioManager::_Instance) << "created is not enough";
  frames(1);
  EXPECT_EQ(AudioManager::_Instance.get(), &manager());
  // Replacing the scene destroys the manager, and the pointer must turn empty instead of dangling.
  engine_->replaceScene(std::make_unique<eng::Scene>("Empty", -1));
  EXPECT_FALSE(AudioManager::_Instance);
  load("sound.json");
  frames(1);
  EXPECT_EQ(AudioManager::_Instance.get(), &manager()) << "the next scene's manager takes over";
}

TEST_F(AudioManagerTest, EachCuePlaysItsClipOnceThroughTheManagersOwnSource) {
  frames(1);
  struct Cue {
    const char* op;
    const char* clip;
  };
  const Cue cues[] = {{"buttonSound", "Click"},           {"buttonSound1", "Click1"},     {"levelFailSound", "Fail"},
                      {"levelCompleteSound", "Complete"}, {"txtWriteeSound", "Tick"},     {"EnemyDeath", "Enemy"},
                      {"OnBirtDieSound", "Bird"},         {"BottleBreakSound", "Bottle"}, {"OnSplashSound", "Splash"}};
  for (const Cue& c : cues) {
    SCOPED_TRACE(c.op);
    mixer_->clearPlays();
    call(c.op);
    // Comparing the whole list also catches a cue that plays twice or plays a second clip.
    ASSERT_EQ(playedClips(), std::vector<std::string>{c.clip});
    EXPECT_EQ(mixer_->plays()[0].sourceName, "Sound");
    EXPECT_FALSE(mixer_->plays()[0].loop);
  }
  mixer_->clearPlays();
  manager().OnHuntingFishSound(eng::ClipRef{"Shark"});
  manager().OnHuntingFishSound(eng::ClipRef{});
  call("OnHuntingFishSound");  // the scene-bound form plays nothing
  // Three calls leave one entry: neither the empty clip reference nor the call without an argument
  // adds a play.
  EXPECT_EQ(playedClips(), std::vector<std::string>{"Shark"});
}

// A scene binds a world cue with the object it comes from as the argument; interface cues and calls
// without an object, or from an object of a canvas, play centred.
TEST_F(AudioManagerTest, WorldCuesAreHeardFromTheCallingObjectAndTheRestCentred) {
  // Replaces the scene loaded in SetUp with one that has an object in the world and a button on a
  // canvas.
  load("sound_placed.json");
  frames(2);
  eng::GameObject* boat = &object("/Boat");
  eng::GameObject* button = &object("/Canvas/Button");
  struct Case {
    const char* op;
    eng::Arg arg;
    bool placed;
  };
  // The same splash cue appears with the boat, the button and no object, so only the argument can
  // make the difference.
  const Case cases[] = {{"OnSplashSound", boat, true},    {"BottleBreakSound", boat, true},
                        {"EnemyDeath", boat, true},       {"OnRingCollectSound", boat, true},
                        {"OnBirtDieSound", boat, true},   {"OnMaleDieSound", boat, true},
                        {"OnSplashSound", button, false}, {"OnSplashSound", {}, false},
                        {"EnemyDeath", {}, false},        {"buttonSound", {}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.op) + (c.placed ? " from the boat" : " centred"));
    mixer_->clearPlays();
    std::string why;
    ASSERT_TRUE(eng::callOperation(component<AudioManager>("/Sound"), c.op, c.arg, &why)) << why;
    ASSERT_EQ(mixer_->plays().size(), 1u);
    EXPECT_EQ(mixer_->plays()[0].spatial, c.placed);
    // The sound must come from the boat's place, not from the manager's.
    if (c.placed) EXPECT_EQ(mixer_->plays()[0].position, eng::Vec3(-5, 0, 2));
  }
  std::string why;
  // A number is neither an object nor nothing, so the call is refused with a reason and no cue is
  // run.
  EXPECT_FALSE(eng::callOperation(component<AudioManager>("/Sound"), "OnSplashSound", eng::Arg{3}, &why));
  EXPECT_NE(why.find("an object or nothing"), std::string::npos) << why;
}

TEST_F(AudioManagerTest, AMissingClipOrSourcePlaysNothing) {
  frames(1);
  call("OnRingCollectSound");
  // This manager has no source to play through, while the call before it lacks the clip; both must
  // return quietly.
  call("buttonSound", "/Mute");
  EXPECT_TRUE(mixer_->plays().empty());
}

TEST_F(AudioManagerTest, DeathCriesPickAnEntryAtRandomAndAnEmptyListDrawsNothing) {
  frames(1);
  // A copy of the generator in its present state. If the empty list had drawn a number, the two
  // would be out of step and their next values would differ.
  eng::Random untouched = engine_->random();
  call("OnMaleDieSound");
  EXPECT_TRUE(mixer_->plays().empty());
  EXPECT_EQ(engine_->random().range(0, 1 << 30), untouched.range(0, 1 << 30)) << "no number was drawn";

  // With an even choice among three, the chance that 60 draws miss one of them is below one in a
  // billion.
  for (int i = 0; i < 60; ++i) call("OnFemaleDieSound");
  std::vector<std::string> played = playedClips();
  EXPECT_EQ(played.size(), 60u);
  EXPECT_EQ(std::set<std::string>(played.begin(), played.end()),
            (std::set<std::string>{"Female1", "Female2", "Female3"}));
}

TEST_F(AudioManagerTest, TwoCuesInOneFramePlayToTheirEnds) {
  // The files are written before the first cue, so both clips have a real length and can run out.
  writeClip("Click", 0.1);
  writeClip("Complete", 0.1);
  frames(1);
  call("buttonSound");
  call("levelCompleteSound");
  frames(3);
  // Both must still sound part way through: the second cue may not cut off the first although they
  // share a source.
  EXPECT_TRUE(mixer_->isClipPlaying("Click"));
  EXPECT_TRUE(mixer_->isClipPlaying("Complete"));
  frames(3);
  EXPECT_FALSE(mixer_->isClipPlaying("Click"));
  EXPECT_FALSE(mixer_->isClipPlaying("Complete"));
}

TEST_F(AudioManagerTest, MusicPlaysWhileItsObjectIsSwitchedOn) {
  frames(1);
  EXPECT_FALSE(mixer_->isClipPlaying("Music"));
  call("PlayBgMusic");
  // Music is started by switching its object on and stopped by switching it off, so the object's
  // state and the mixer must agree.
  EXPECT_TRUE(object("/Sound/Music").activeSelf());
  EXPECT_TRUE(mixer_->isClipPlaying("Music"));
  call("stopBgMusic");
  EXPECT_FALSE(object("/Sound/Music").activeSelf());
  EXPECT_FALSE(mixer_->isClipPlaying("Music"));
  EXPECT_FALSE(object("/Sound/Ambience").activeSelf()) << "the ambience is not the music";

  EXPECT_EQ(manager().source(AudioManager::kMusic), &component<eng::AudioSource>("/Sound/Music"));
  // A manager without entries answers null for any index, so callers have to check the result.
  EXPECT_EQ(manager("/SecondSound").source(0), nullptr);
  EXPECT_EQ(manager("/SecondSound").source(AudioManager::kMusic), nullptr);
  // These two calls have no expectation after them; they pass if they return without a failure.
  call("PlayBgMusic", "/SecondSound");  // no music entry: nothing to switch
  call("stopBgMusic", "/Mute");
}

}  // namespace
