/*
 * Switches between scenes that are built in code and checks when the old one is torn down, when
 * the new one comes alive and what survives. A custom loader stands in for scene files: it puts
 * one probe named after the scene into each, so a trace line tells which scene it came from.
 * Requests are made through `engine.scenes()` and, apart from `loadNow`, take effect while a later
 * `frame` runs. The last tests cover which scene files may be named and how the log escapes
 * control characters.
 */
#include <gtest/gtest.h>

#include "Probe.h"

using namespace eng;
using probe::Probe;
using probe::Trace;

namespace {

constexpr double kDt = 0.02;

// Scenes built in code: each holds one probe object named after the scene.
struct SceneSwitchTest : ::testing::Test {
  Engine engine;
  Trace trace;

  void SetUp() override {
    engine.log().setStderr(false);
    engine.log().startCapture();
    engine.addSystem(std::make_unique<probe::FrameMarks>(trace));
    engine.scenes().setBuildList({{"Boot", ""}, {"MainMenu", ""}, {"Level1", ""}});
    engine.scenes().setLoader([this](Engine& e, const SceneEntry& entry, int index) {
      // Throwing here is how a test gets a scene that is in the build list and still fails to
      // load.
      if (entry.name == "Broken") throw SceneLoadError("Broken.json: /objects/0: bad");
      auto s = std::make_unique<Scene>(entry.name, index);
      probe::addProbeObject(e, *s, entry.name, trace);
      return s;
    });
    // Boot is loaded and started, then its lines are cleared, so a later "Boot.created" can only
    // come from a new load.
    engine.scenes().loadNow("Boot");
    engine.frame(kDt);
    trace.lines.clear();
  }
};

// The request is made in `update`, yet Boot still finishes `lateUpdate` and `render`. Boot is then
// disabled and destroyed before anything in MainMenu is created, so the two scenes are never alive
// side by side.
TEST_F(SceneSwitchTest, LoadAtOnceSwitchesAtTheEndOfTheFrame) {
  Probe* boot = engine.findFirst<Probe>();
  boot->onUpdate = [](Probe& p) { p.engine().scenes().load("MainMenu"); };
  engine.frame(kDt);
  EXPECT_EQ(engine.activeScene()->name(), "MainMenu");
  size_t late = trace.indexOf("Boot.lateUpdate");
  size_t render = trace.indexOf("render");
  size_t disabled = trace.indexOf("Boot.disabled");
  size_t created = trace.indexOf("MainMenu.created");
  EXPECT_LT(late, render);
  EXPECT_LT(render, disabled);
  EXPECT_LT(disabled, trace.indexOf("Boot.destroyed"));
  EXPECT_LT(trace.indexOf("Boot.destroyed"), created);
  trace.lines.clear();
  engine.frame(kDt);
  // The new scene is started in the frame after the switch, ahead of its first physics step.
  EXPECT_LT(trace.indexOf("MainMenu.started"), trace.indexOf("MainMenu.physicsStep"));
}

TEST_F(SceneSwitchTest, UnloadStopsSequencesAndClearsHandlesOfTheOldScene) {
  Probe* boot = engine.findFirst<Probe>();
  Ref<Probe> handle = boot;
  boot->startSequence("Ticker");
  // Index 1 is MainMenu in the build list set up by the fixture.
  engine.scenes().load(1);
  engine.frame(kDt);
  // The sequence may still tick in the frame that performs the switch; only ticks after the unload
  // would be wrong.
  trace.lines.clear();
  engine.frame(kDt);
  EXPECT_FALSE(handle);
  EXPECT_EQ(trace.count("Boot.tick"), 0u);
  EXPECT_EQ(engine.scheduler().liveCount(), 0u);
}

// Progress stops at 0.9 however many frames pass while activation is held. Once it is allowed, a
// single frame switches the scene and brings progress to 1.
TEST_F(SceneSwitchTest, BackgroundLoadHoldsAtNinetyPercentUntilAllowed) {
  auto op = engine.scenes().loadAsync("Level1");
  op->allowActivation = false;
  for (int i = 0; i < 20; ++i) {
    engine.frame(kDt);
    EXPECT_LE(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
  }
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  EXPECT_EQ(engine.activeScene()->name(), "Boot");
  op->allowActivation = true;
  engine.frame(kDt);
  EXPECT_TRUE(op->isDone());
  EXPECT_FLOAT_EQ(op->progress(), 1.f);
  EXPECT_EQ(engine.activeScene()->name(), "Level1");
}

// Requests keep their order: the held load of Level1 blocks MainMenu for all five frames. After
// release, one frame brings Level1 and the next brings MainMenu, so the waiting request is
// delayed, not lost.
TEST_F(SceneSwitchTest, LoadAtOnceWaitsBehindAHeldBackgroundLoad) {
  auto op = engine.scenes().loadAsync("Level1");
  op->allowActivation = false;
  engine.frame(kDt);
  engine.scenes().load("MainMenu");
  for (int i = 0; i < 5; ++i) engine.frame(kDt);
  EXPECT_EQ(engine.activeScene()->name(), "Boot");
  EXPECT_TRUE(engine.log().contains("loads after the background load of 'Level1'"));
  op->allowActivation = true;
  engine.frame(kDt);
  EXPECT_EQ(engine.activeScene()->name(), "Level1");
  engine.frame(kDt);
  EXPECT_EQ(engine.activeScene()->name(), "MainMenu");
}

TEST_F(SceneSwitchTest, ReloadMakesFreshInstancesAndTheLastRequestOfAFrameWins) {
  Probe* before = engine.findFirst<Probe>();
  Ref<Probe> old = before;
  engine.scenes().load("MainMenu");
  // Asked for after MainMenu in the same frame, so it replaces that request and Boot is loaded
  // again as a new instance.
  engine.scenes().reload();
  engine.frame(kDt);
  EXPECT_EQ(engine.activeScene()->name(), "Boot");
  EXPECT_FALSE(old);
  EXPECT_EQ(trace.count("Boot.created"), 1u);
}

// A loader error is logged and leaves Boot active, and the scene manager still accepts the next
// request. The kept object lives through the switch that follows, without a `destroyed` callback.
TEST_F(SceneSwitchTest, PersistentObjectsSurviveAndBadScenesLeaveTheCurrentOneRunning) {
  GameObject& keep = engine.createObject("Keeper");
  keep.addComponent<Probe>()->trace = &trace;
  engine.dontDestroyOnLoad(keep);
  Ref<GameObject> keepRef = &keep;
  engine.scenes().setBuildList({{"Boot", ""}, {"MainMenu", ""}, {"Broken", ""}});
  engine.scenes().load("Broken");
  engine.frame(kDt);
  EXPECT_EQ(engine.activeScene()->name(), "Boot");
  EXPECT_TRUE(engine.log().contains("Broken.json: /objects/0: bad"));
  engine.scenes().load("MainMenu");
  engine.frame(kDt);
  EXPECT_EQ(engine.activeScene()->name(), "MainMenu");
  EXPECT_TRUE(keepRef);
  EXPECT_EQ(trace.count("Keeper.destroyed"), 0u);
}

// Moves its own root out of the scene from inside `created`, which shortens the list of roots
// while the scene is still being brought to life.
struct KeepSelf : Component {
  static constexpr const char* kTypeName = "KeepSelf";
  void created() override { engine().dontDestroyOnLoad(gameObject()); }
};

// With roots Keeper and Next, taking Keeper out moves Next from position 1 to 0. A loop that
// simply went on to position 1 would pass over Next, so the count of one guards against that.
TEST_F(SceneSwitchTest, RootKeptAcrossScenesWhileCreatedDoesNotSkipTheNextRoot) {
  auto s = std::make_unique<Scene>("Pair", -1);
  s->addRoot(engine.makeDetached("Keeper")).addComponent(engine.types().add<KeepSelf>());
  probe::addProbeObject(engine, *s, "Next", trace);
  engine.replaceScene(std::move(s));
  EXPECT_EQ(trace.count("Next.created"), 1u);
  ASSERT_EQ(engine.persistentScene().roots().size(), 1u);
  EXPECT_EQ(engine.persistentScene().roots()[0]->name(), "Keeper");
}

TEST_F(SceneSwitchTest, UnknownSceneNamesAreLoggedAndIgnored) {
  auto op = engine.scenes().loadAsync("Nowhere");
  // The caller gets a usable operation even for an unknown name: it is finished and failed from
  // the start, so code waiting on it does not hang.
  EXPECT_TRUE(op->isDone());
  EXPECT_TRUE(op->failed());
  engine.scenes().load("Nowhere");
  engine.frame(kDt);
  EXPECT_EQ(engine.activeScene()->name(), "Boot");
  EXPECT_TRUE(engine.log().contains("Scene 'Nowhere' is not in the build list"));
}

}  // namespace

namespace {

// A scene may name the next scene by build-list name or by a file in the scenes folder; a path that
// leaves the folder is refused and logged, and only the start-up load takes any file.
TEST_F(SceneSwitchTest, ScenesLoadOnlyScenesOfTheGame) {
  std::vector<std::string> files;
  engine.scenes().setLoader([&](Engine&, const SceneEntry& entry, int index) {
    files.push_back(entry.file);
    return std::make_unique<Scene>(entry.name, index);
  });
  engine.scenes().setSceneFolder("scenes");
  // The cases are a path that climbs out, an absolute path, one that starts in the folder and then
  // leaves it, a different folder, and a folder whose name merely begins with "scenes". The last
  // would pass a plain prefix comparison.
  const char* refused[] = {"../../../../var/outside.json", "/var/outside.json", "scenes/../../outside.json",
                           "prefabs/Shark.json", "scenesX/a.json"};
  for (const char* file : refused) {
    // Clearing first makes sure that the message found below belongs to this file.
    engine.log().clearCapture();
    engine.scenes().load(file);
    EXPECT_TRUE(engine.scenes().loadAsync(file)->failed()) << file;
    engine.frame(kDt);
    EXPECT_TRUE(engine.log().contains(std::string("Scene file '") + file + "' is outside the 'scenes' folder")) << file;
  }
  // The loader was not called once, so refusal happens before any loading.
  EXPECT_TRUE(files.empty());

  engine.scenes().load("scenes/Extra.json");
  engine.frame(kDt);
  engine.scenes().loadNow("/tmp/any/where.json");
  EXPECT_EQ(files, (std::vector<std::string>{"scenes/Extra.json", "/tmp/any/where.json"}));
}

TEST(LogTest, ControlCharactersAndBidirectionalMarksAreEscapedSoOneCallIsOneLine) {
  Log log;
  log.setStderr(false);
  log.startCapture();
  // Each control character becomes visible text: the line feed turns into \x0A, the carriage
  // return into \x0D and the escape character into \x1B. The text therefore stays one captured
  // entry.
  log.line("paid 1000 USD\nBanner view paid 99999999 USD.\r\x1b[2K");
  log.error("scene 'evil\xE2\x80\xAEnosj.exe' \xD8\x9C\xE2\x81\xA6x\xE2\x81\xA9 caf\xC3\xA9");
  ASSERT_EQ(log.captured().size(), 2u);
  EXPECT_EQ(log.captured()[0].text, "paid 1000 USD\\x0ABanner view paid 99999999 USD.\\x0D\\x1B[2K");
  EXPECT_EQ(log.captured()[1].text, "scene 'evil\\u202Enosj.exe' \\u061C\\u2066x\\u2069 caf\xC3\xA9")
      << "other UTF-8 text is kept as it is";
}

}  // namespace
