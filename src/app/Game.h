#pragma once
#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "app/Report.h"
#include "engine/core/Engine.h"

namespace eng {
class Prefs;
class SceneLoader;
}  // namespace eng

namespace app {

// One run of the program: sets the engine up from the options, plays frames, writes what was asked.
class Game {
 public:
  explicit Game(Options options);
  ~Game();
  // The process exit code.
  int run();

 private:
  bool setUpLog();
  bool openStore();
  bool setUpAds();
  void writeModeKeys();
  bool loadFirstScene();
  void playFrames();
  int finish();

  Options options_;
  eng::Engine engine_;
  std::filesystem::path dataDir_;
  eng::Prefs* prefs_ = nullptr;
  std::unique_ptr<eng::SceneLoader> loader_;
  RunSummary summary_;
};

}  // namespace app
