#pragma once
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "app/ReplayFile.h"

namespace eng {
class Engine;
}

namespace app {

// --record: taps the engine where outside input gets in (Input's fed events, the UI's pointer calls
// and clicks, clicks on full-screen ads, pause notices, the screen size) and writes each frame with
// its frame time. What the game does by itself within a frame is not recorded: a replay does it again.
class SessionRecorder {
 public:
  // Null, with `error`, when the file cannot be written.
  static std::unique_ptr<SessionRecorder> start(eng::Engine& engine, const std::filesystem::path& file,
                                                const ReplayStart& start, std::string& error);
  ~SessionRecorder();
  SessionRecorder(const SessionRecorder&) = delete;
  SessionRecorder& operator=(const SessionRecorder&) = delete;

  // Right before the engine frame: the frame time, whole microseconds, which the frame then runs on.
  double frameTime(double seconds);
  // Right after it.
  void frameDone();
  // False when the file did not get everything.
  bool finish();

 private:
  class PauseTap;
  explicit SessionRecorder(eng::Engine& engine);
  void noteScreenSize();
  bool repeatsLevel(const eng::InputEvent& e);

  eng::Engine& engine_;
  ReplayWriter writer_;
  ReplayFrame frame_;
  PauseTap* pauseTap_ = nullptr;  // owned by the engine
  eng::Vec2 screen_{0, 0};
  bool inFrame_ = false;
  std::optional<int> configToken_;
  std::map<std::pair<eng::AxisSource, std::string>, float> levels_;  // each axis's last level set
};

}  // namespace app
