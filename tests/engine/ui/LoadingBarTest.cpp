/*
 * Takes a loading bar through whole scene loads: a message starts the load, the tests step frames
 * by hand, and they read which scene is active and what the slider and image show. Each test gets
 * its own engine and temp folder with three scene files, and starts with Menu loaded and one frame
 * run. The fixture's shortcuts to the bar look in the active scene, so they work until the switch
 * to Next, which has no canvas.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <stdlib.h>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/scene/SceneLoader.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"

using namespace eng;

namespace {

// Notes what the bar shows late in each frame, just before the frame is drawn.
class BarWatcher : public Component {
 public:
  static constexpr const char* kTypeName = "BarWatcher";
  std::vector<float>* shown = nullptr;
  void lateUpdate() override {
    // Stays silent until a test sets the pointer. The vector belongs to that test and must live as
    // long as frames run with the watcher in the scene.
    if (shown) shown->push_back(gameObject().getComponent<LoadingBar>()->shownProgress());
  }
};

// A menu whose loading bar leads to "Next", and the small "Next" scene, in a build list of their own.
constexpr const char* kMenu = R"({"name": "Menu", "objects": [{"name": "Canvas", "children": [
  {"name": "Bar", "components": [{"type": "Slider", "fields": {"maxValue": 100}}]},
  {"name": "Fill", "components": [{"type": "Image", "fields": {"imageType": "filled", "fillAmount": 1}}]},
  {"name": "Play", "components": [{"type": "LoadingBar", "fields": {
    "sceneName": "Next", "slider": "/Canvas/Bar", "fillImage": "/Canvas/Fill"}}, {"type": "BarWatcher"}]}]}]})";
constexpr const char* kNext = R"({"name": "Next", "objects": [{"name": "Marker"}]})";
// In the build list and readable as JSON, but it names a component type that is not registered, so
// its load fails later than that of an unknown scene name.
constexpr const char* kBroken = R"({"name": "Broken", "objects": [{"name": "X", "components": [{"type": "Nope"}]}]})";

struct LoadingBarTest : ::testing::Test {
  std::filesystem::path dir;
  Engine engine;
  std::unique_ptr<SceneLoader> loader;

  LoadingBarTest() {
    // mkdtemp replaces the X characters in place, so it needs a writable string, and dir can be
    // taken only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "loading-bar-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a temp folder");
    dir = pattern;
    for (auto [file, text] : {std::pair{"menu.json", kMenu}, {"next.json", kNext}, {"broken.json", kBroken}})
      std::ofstream(dir / file) << text;
    engine.log().setStderr(false);
    engine.log().startCapture();
    // The system and all component types must be in place before loadNow, which builds Menu from
    // the type names in its text.
    engine.addSystem(std::make_unique<UiSystem>(engine));
    registerUiTypes(engine.types());
    engine.types().add<BarWatcher>();
    loader = std::make_unique<SceneLoader>(engine, dir);
    loader->install(engine.scenes());
    engine.scenes().setBuildList({{"Menu", "menu.json"}, {"Next", "next.json"}, {"Broken", "broken.json"}});
    engine.scenes().loadNow("Menu");
    engine.frame(0.02);
  }
  ~LoadingBarTest() override {
    // The loader works on the folder, so it goes first. The error_code form of remove_all keeps a
    // failed removal from throwing out of the destructor.
    loader.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
  }

  std::string scene() const { return engine.activeScene()->name(); }
  // The result of find is used unchecked, so call this, bar() and message() only while Menu is
  // active.
  GameObject& play() const { return *engine.activeScene()->find("/Canvas/Play"); }
  LoadingBar& bar() const { return *play().getComponent<LoadingBar>(); }
  void message() { play().sendMessage("LoadNextLevel"); }
  // Frames until the scene changed (at most `limit`); the count, or -1.
  int framesUntilSwitch(int limit, double dt = 0.02) {
    // The name is checked after each frame, so a switch during the first one gives 1. A result of
    // -1 also tells the caller that Menu is still there to be used.
    for (int n = 1; n <= limit; ++n) {
      engine.frame(dt);
      if (scene() != "Menu") return n;
    }
    return -1;
  }
};

TEST_F(LoadingBarTest, TheMessageLoadsTheSceneInTheBackgroundShowingItsProgress) {
  Slider& slider = *engine.activeScene()->find("/Canvas/Bar")->getComponent<Slider>();
  Image& fill = *engine.activeScene()->find("/Canvas/Fill")->getComponent<Image>();
  std::vector<float> shown;
  play().getComponent<BarWatcher>()->shown = &shown;
  message();
  EXPECT_TRUE(bar().isLoading());
  // The scene file gives the image a fill of 1, so 0 here can only come from the start of the
  // load.
  EXPECT_FLOAT_EQ(fill.fillAmount(), 0) << "a new load starts the bar empty";
  for (int i = 0; i < 10 && scene() == "Menu"; ++i) {
    engine.frame(0.02);
    // The slider and image references belong to the menu, and bar() would search the new scene, so
    // the loop must end before touching them.
    if (scene() != "Menu") break;
    EXPECT_FLOAT_EQ(slider.normalizedValue(), bar().shownProgress());
    EXPECT_FLOAT_EQ(fill.fillAmount(), bar().shownProgress());
  }
  ASSERT_EQ(scene(), "Next");
  // With fewer than two samples the order check would hold trivially.
  ASSERT_GE(shown.size(), 2u);
  EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
  EXPECT_LT(shown.front(), 1);
  EXPECT_FLOAT_EQ(shown.back(), 1) << "the last frame drawn before the switch shows the bar full";
  Scene* next = engine.activeScene();
  for (int i = 0; i < 10; ++i) engine.frame(0.02);
  EXPECT_EQ(engine.activeScene(), next) << "nothing loads it a second time";
}

TEST_F(LoadingBarTest, MessagesWhileLoadingAreIgnored) {
  message();
  // One frame puts the load under way before the repeated messages arrive.
  engine.frame(0.02);
  message();
  message();
  ASSERT_GT(framesUntilSwitch(10), 0);
  Scene* next = engine.activeScene();
  for (int i = 0; i < 10; ++i) engine.frame(0.02);
  EXPECT_EQ(engine.activeScene(), next);
}

TEST_F(LoadingBarTest, AMinimumTimeHoldsTheSwitchOnRealTimeEvenWhilePaused) {
  bar().minimumSeconds = 1;
  engine.time().setTimeScale(0);
  message();
  // 25 frames of 0.02 s make 0.5 s, half of the minimum second, so the bar should stand near 0.5.
  // The tolerance of 0.03 allows for one frame more or less.
  for (int i = 0; i < 25; ++i) engine.frame(0.02);
  EXPECT_EQ(scene(), "Menu");
  EXPECT_NEAR(bar().shownProgress(), 0.5f, 0.03f) << "the time share shows while the scene is already loaded";
  const int more = framesUntilSwitch(40);
  ASSERT_GT(more, 0);
  // The second is full after 50 frames, so at least 25 more must pass. The limit of 40 leaves some
  // slack above that.
  EXPECT_GE(25 + more, 50) << "not before one second";
}

TEST_F(LoadingBarTest, ABarTakenOffTheScreenLetsItsLoadFinish) {
  // At 0.02 s a frame this hold would last 1500 frames, so a switch within ten shows that
  // deactivating the object drops the hold.
  bar().minimumSeconds = 30;
  message();
  engine.frame(0.02);
  play().setActive(false);
  EXPECT_GT(framesUntilSwitch(10), 0);
}

TEST_F(LoadingBarTest, AFailedLoadIsLoggedAndTheBarCanTryAgain) {
  struct Case {
    const char* scene;
    const char* logged;
  };
  // The cases fail at three points: looking up the name, building the scene, and having no name at
  // all. They run on the same bar, so each one also shows that the failure before it left the bar
  // usable.
  for (const Case& c :
       {Case{"Missing", "Scene 'Missing' is not in the build list"}, Case{"Broken", "unknown component type \"Nope\""},
        Case{"", "LoadingBar on Play has no scene"}}) {
    SCOPED_TRACE(c.scene);
    // Without this, an error line from the previous case could satisfy the search below.
    engine.log().clearCapture();
    bar().sceneName = c.scene;
    message();
    EXPECT_EQ(framesUntilSwitch(10), -1);
    EXPECT_FALSE(bar().isLoading());
    bool found = false;
    for (const auto& line : engine.log().captured())
      found |= line.error && line.text.find(c.logged) != std::string::npos;
    EXPECT_TRUE(found) << "expected an error line with: " << c.logged;
  }
  bar().sceneName = "Next";
  message();
  EXPECT_GT(framesUntilSwitch(10), 0);
}

}  // namespace
