#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace app {

// What the command line asked for.
struct Options {
  bool headless = false;
  std::string scene;                   // build-list name or a .json file; empty: build index 0
  std::optional<std::string> mode;     // hunting | fun | free
  std::optional<std::string> quality;  // low | medium | high, saved
  std::optional<int> level;
  std::optional<int64_t> frames;
  std::optional<double> fixedDt;
  uint64_t seed = 1;
  std::string dataDir;
  std::string logFile;
  std::string date;
  std::string report;
  bool dumpPrefs = false;
  bool autoplay = false;
  bool autoplayKeys = false;          // --autoplay keys: the pilot presses keys only
  std::optional<int> autoplayLevels;  // levels a session through the menus plays; none: kSessionLevels
  bool validateLevels = false;
  bool validateScenes = false;
  std::string remoteConfig;
  std::string adsSandbox;
  std::string adsLog;
  std::string screenshot;
  int width = 1280;
  int height = 720;
  bool sizeGiven = false;  // --width or --height: over the saved window size
  bool gles = false;       // an OpenGL ES 3.0 context, as phones have
  std::string record;      // write the session's inputs to this file
  std::string replay;      // play a recorded session back
};

constexpr int kSessionLevels = 3;

// --autoplay started in the start-up scene or a menu scene plays a session through the menus; started
// in a gameplay scene it plays that one level.
bool autoplaysThroughMenus(const Options& o);
int sessionLevels(const Options& o);

struct ExitNow {
  int code;
};

// Parses argv; help, version and bad arguments come back as the exit code to use (their text printed).
std::variant<Options, ExitNow> parseOptions(int argc, const char* const* argv);

}  // namespace app
