#pragma once
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/remoteconfig/RemoteConfig.h"
#include "engine/store/Store.h"
#include "engine/ui/UiSystem.h"

namespace app {

// A recorded session: how it started and, frame by frame, everything from outside that drove it.
// The file is text: a version line, one JSON line for the start, then one line per event and per
// frame; runs of quiet frames of the same length take one line.
constexpr int kReplayFormatVersion = 1;

struct AdClick {
  bool close;  // the close button; else the ad itself
};
struct PauseNotice {
  bool paused;
};
struct ScreenSize {
  eng::Vec2 pixels;
};
// Remote settings as they reached the game (in the frame they came in).
struct ConfigDelivery {
  eng::ConfigResponse response;
};
// Calls that act at once, in the order they were made before their frame.
using ReplayCall = std::variant<eng::UiSystem::PointerCall, AdClick, PauseNotice, ScreenSize, ConfigDelivery>;

struct ReplayFrame {
  std::int64_t micros = 0;             // the frame's time
  std::vector<eng::InputEvent> input;  // fed to Input, taking effect as the frame begins
  std::vector<ReplayCall> calls;
  std::int64_t count = 1;  // frames this stands for: more than one only for quiet frames
};

struct ReplayStart {
  std::uint64_t seed = 1;
  std::string date;  // YYYY-MM-DD, the local date the session saw
  std::string scene;
  std::optional<std::string> mode;
  std::optional<int> level;
  std::map<std::string, eng::StoreEntry> keys;  // the saved keys as the session began
  std::string adsSandbox;                       // the sandbox ads network's settings file, as text; empty: its defaults
};

struct Replay {
  ReplayStart start;
  std::vector<ReplayFrame> frames;
  std::int64_t frameCount = 0;  // the sum of the frames' counts
};

// Reads and checks a whole recording. Null, with a one-line `error` naming the file (and line), when
// it cannot be read, is not a recording, has another format version or holds anything malformed.
std::optional<Replay> readReplay(const std::filesystem::path& file, std::string& error);

// Writes a recording as the session goes.
class ReplayWriter {
 public:
  // False, with `error`, when the file cannot be written.
  bool open(const std::filesystem::path& file, const ReplayStart& start, std::string& error);
  void frame(const ReplayFrame& f);
  // Flushes the last run of quiet frames; false when anything failed to reach the disk.
  bool close();

 private:
  void flushQuiet();

  std::ofstream out_;
  std::int64_t quietMicros_ = 0;
  std::int64_t quietCount_ = 0;
};

}  // namespace app
