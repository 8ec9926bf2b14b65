#pragma once
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/sdl/WindowSettings.h"

namespace eng {
class OverlayClicks;
class Engine;
class GlRenderer;
class Renderer;
class SdlWindow;
}  // namespace eng

namespace app {

// How long a windowed run lasts and what it leaves behind.
struct LoopLimits {
  std::optional<std::int64_t> frames;  // stop after this many; none: until the window closes or the game quits
  std::optional<double> fixedDt;       // frame time fed to the engine; none: measured
  std::filesystem::path screenshot;    // PNG of the last frame; empty: none
  // When the program started: the log tells how long after it each scene's first frame was shown.
  std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
  // The time each frame runs on, from the fixed or measured one (a recording rounds it, a replay
  // replaces it); none: as given.
  std::function<double(double seconds)> frameTime;
  // Lay the canvases out for the window's size; off when a replay sets the recorded sizes.
  bool fitToWindow = true;
};

struct LoopResult {
  std::int64_t frames = 0;
  bool ok = true;     // false when the screenshot could not be written
  std::string error;  // why
};

// The game in a real (or hidden, or offscreen) window: SDL window and GL context, the GL renderer, and
// the frame loop that pumps events, runs engine frames, keeps the canvases at the window's size and
// presents at the display's pace. It also hands the game's underwater fog to the renderer and lets the
// pointer close full-screen ads.
class WindowedLoop {
 public:
  // Opens the window and builds the renderer (fonts from `assetsDir`/fonts). Null, with `error`, when
  // there is no display, no GL 3.3 / ES 3.0, or a shader fails to build.
  static std::unique_ptr<WindowedLoop> open(eng::Engine& engine, const eng::WindowSettings& settings,
                                            const std::filesystem::path& assetsDir, std::string& error);
  ~WindowedLoop();
  WindowedLoop(const WindowedLoop&) = delete;
  WindowedLoop& operator=(const WindowedLoop&) = delete;

  // The renderer for the engine's RenderSystem; handed over once. It stays reachable through
  // renderer() for as long as that system lives.
  std::unique_ptr<eng::Renderer> takeRenderer();
  eng::GlRenderer& renderer() { return *renderer_; }
  eng::SdlWindow& window() { return *window_; }

  // Plays frames until the limit, the window closing or the game quitting. `beforeFrame` runs after
  // the frame's events and before its engine frame (what it feeds is seen in that frame); returning
  // false ends the run there. `onFrame` gets each frame's working time in milliseconds: events,
  // engine frame, drawing and the buffer swap (which waits for the display where vsync is on), but
  // not the 60 fps timer cap's sleep.
  LoopResult run(const LoopLimits& limits, const std::function<void(double ms)>& onFrame = {},
                 const std::function<bool()>& beforeFrame = {});

 private:
  WindowedLoop(eng::Engine& engine, std::unique_ptr<eng::SdlWindow> window, std::unique_ptr<eng::GlRenderer> renderer,
               bool hidden);
  void attach();
  void fitScreen();
  // Draws the frame again even when unchanged: the back buffer holds no picture after a swap.
  void redrawForCapture();
  void capture(const std::filesystem::path& file, LoopResult& result);

  eng::Engine& engine_;
  std::unique_ptr<eng::SdlWindow> window_;
  std::unique_ptr<eng::GlRenderer> owned_;
  eng::GlRenderer* renderer_;
  std::unique_ptr<eng::OverlayClicks> overlayClicks_;
  bool hidden_;
  bool attached_ = false;
  const void* sceneShown_ = nullptr;
  std::int64_t framesOfScene_ = 0;

  void noteFirstFrameOfScene(std::chrono::steady_clock::time_point startedAt);
  // Logs what the driver reports as wrong with the frame's GL calls.
  void checkGlErrors();
};

}  // namespace app
