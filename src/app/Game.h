#pragma once
#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include "app/AppIdentity.h"
#include "app/AutoplayPilot.h"
#include "app/EngineSystems.h"
#include "app/InputDevices.h"
#include "app/Options.h"
#include "app/Report.h"
#include "app/SessionPilot.h"
#include "app/SessionRecorder.h"
#include "app/SessionReplay.h"
#include "app/WindowedLoop.h"
#include "engine/core/Engine.h"

namespace eng {
class Prefs;
class SceneLoader;
}  // namespace eng

namespace app {

// One run of the program: sets the engine up from the options, plays frames, writes what was asked.
class Game {
 public:
  Game(Options options, AppIdentity identity, std::chrono::steady_clock::time_point startedAt);
  ~Game();
  // The process exit code.
  int run();

 private:
  bool setUpLog();
  void openSessionLog();
  void seedAndDate();
  bool loadReplay();
  bool writeRecordedSandbox();
  void restoreRecordedKeys();
  bool startRecording(const std::map<std::string, eng::StoreEntry>& keysAtStart);
  bool beforeFrame();
  double frameTime(double seconds);
  void frameDone(double ms);
  bool openStore();
  bool setUpAds();
  void writeModeKeys();
  void writeQuality();
  bool loadFirstScene();
  void openWindow();
  void placeAsLastTime(eng::WindowSettings& s);
  void saveWindowPlace();
  Backends windowBackends();
  void startPilot();
  void playFrames();
  // Lets the pilot act before a frame; false once its job is done and the run should end.
  bool pilotBeforeFrame();
  void endSession();
  int finish();

  // A folder of the program's own, removed when it goes: after the engine has closed the store in it.
  struct ScratchDir {
    std::filesystem::path path;
    ~ScratchDir();
  };

  Options options_;
  AppIdentity identity_;
  std::chrono::steady_clock::time_point startedAt_;
  ScratchDir replayData_;
  // Declared before the engine so that it goes after it: the renderer inside the engine needs the
  // window's GL context until the end.
  std::unique_ptr<WindowedLoop> window_;
  eng::Engine engine_;
  std::filesystem::path dataDir_;
  eng::Prefs* prefs_ = nullptr;
  std::unique_ptr<eng::SceneLoader> loader_;
  std::unique_ptr<AutoplayPilot> pilot_;
  std::unique_ptr<SessionPilot> session_;
  std::unique_ptr<InputDevices> inputDevices_;  // goes first: it unhooks itself from the window
  std::optional<Replay> recorded_;              // read from --replay, until the replay takes it
  std::unique_ptr<SessionReplay> replay_;
  std::unique_ptr<SessionRecorder> recorder_;
  RunSummary summary_;
  bool screenshotWritten_ = false;
};

}  // namespace app
