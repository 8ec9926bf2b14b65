/*
 * Checks how the script handles the answer of the dependency check: it keeps the default app on
 * success, logs one error on failure and stays silent when it is gone or when the services are
 * absent. The answer needs real time as well as frames, so runUntilChecked alternates short sleeps
 * with engine frames until it arrives. Log capture is switched on before the script starts, so
 * that an empty log is a real result.
 */
#include <chrono>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include "ads/AppServicesScript.h"
#include "engine/platform/AppServices.h"
#include "engine/store/TempDir.h"

using namespace eng;
namespace fs = std::filesystem;

namespace {

constexpr double kDt = 0.02;

class AppServicesScriptTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().setStderr(false);
    engine.log().startCapture();
    fs::create_directories(assets());
    std::ofstream(assets() / "scene.json") << "{}";
  }
  fs::path data() const { return dir.path() / "data"; }
  fs::path assets() const { return dir.path() / "assets"; }

  AppServices& addServices(AppServicesSettings settings) {
    return engine.addSystem(std::make_unique<AppServices>(std::move(settings)));
  }
  AppServicesScript& spawnScript() { return *engine.createObject("AppServices").addComponent<AppServicesScript>(); }

  // Runs frames until the bootstrap has answered every continuation attached so far (the script's
  // among them); the limit only keeps a broken build from hanging.
  static void runUntilChecked(Engine& engine, AppServices& services) {
    engine.frame(kDt);  // starts the script, which asks for the check
    bool done = false;
    services.checkAndFixDependencies([&](DependencyStatus) { done = true; });
    // Measured on the real clock, because game time advances by 0.02 s a frame however long the
    // check takes.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!done && std::chrono::steady_clock::now() < giveUp) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      engine.frame(kDt);
    }
    // A fatal check leaves only this helper. After a timeout the calling test still goes on to its
    // own checks.
    ASSERT_TRUE(done);
  }

  // Declared before the engine, so the folder is still there while the engine and its systems shut
  // down.
  test::TempDir dir;
  Engine engine;
};

TEST_F(AppServicesScriptTest, AvailableKeepsTheDefaultAppAndLogsNothing) {
  AppServices& services = addServices({data(), assets()});
  AppServicesScript& script = spawnScript();
  // Adding the component does not set the app; the script starts, and asks for it, in the first
  // frame.
  EXPECT_EQ(script.app, nullptr);
  runUntilChecked(engine, services);
  ASSERT_NE(script.app, nullptr);
  EXPECT_EQ(script.app, services.defaultApp());
  EXPECT_TRUE(engine.log().captured().empty());
}

TEST_F(AppServicesScriptTest, UnavailableWritesOneErrorLineWithTheStatusName) {
  // A plain file used as a parent folder makes it impossible to create the data folder, whatever
  // rights the tests run with.
  const fs::path blocker = dir.path() / "plain-file";
  std::ofstream(blocker) << "x";
  const std::pair<AppServicesSettings, const char*> cases[] = {
      {{blocker / "data", assets()}, "UnavailableDataFolderNotWritable"},
      {{data(), dir.path() / "nowhere"}, "UnavailableAssetsMissing"},
      {{}, "UnavailableInvalid"},
  };
  for (const auto& [settings, name] : cases) {
    SCOPED_TRACE(name);
    // Each case gets its own engine, so its log holds the lines of that case alone and the count
    // of one is exact.
    Engine fresh;
    fresh.log().setStderr(false);
    fresh.log().startCapture();
    AppServices& services = fresh.addSystem(std::make_unique<AppServices>(settings));
    AppServicesScript& script = *fresh.createObject("AppServices").addComponent<AppServicesScript>();
    runUntilChecked(fresh, services);

    const auto& lines = fresh.log().captured();
    // Fatal, because the next lines read element 0.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, std::string("Could not resolve all app services dependencies: ") + name);
    EXPECT_TRUE(lines[0].error);
    EXPECT_EQ(script.app, nullptr);
  }
}

TEST_F(AppServicesScriptTest, ScriptUnloadedBeforeTheAnswerIsLeftAlone) {
  // The missing assets folder would make a living script log an error, so an empty log shows that
  // the answer did not reach the unloaded one.
  AppServices& services = addServices({data(), dir.path() / "nowhere"});
  spawnScript();
  engine.frame(kDt);
  // Unloading destroys at once, so the answer cannot come first.
  engine.replaceScene(std::make_unique<Scene>("Next", -1));
  // Waits for an answer of its own, so the log is read after the check has finished and not merely
  // before anything could be written.
  runUntilChecked(engine, services);
  EXPECT_TRUE(engine.log().captured().empty());
}

TEST_F(AppServicesScriptTest, WithoutTheBootstrapStartDoesNothing) {
  // No services are added to this engine, so the script finds none when it starts; the second
  // frame would reveal anything put off until after the start.
  AppServicesScript& script = spawnScript();
  engine.frame(kDt);
  engine.frame(kDt);
  EXPECT_EQ(script.app, nullptr);
  EXPECT_TRUE(engine.log().captured().empty());
}

}  // namespace
