#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/math/MathTypes.h"
#include "engine/platform/sdl/FramePacer.h"
#include "engine/platform/sdl/WindowSettings.h"

struct SDL_Window;
union SDL_Event;

namespace eng {

class Engine;
class SdlEventSink;

// The game window with its OpenGL context (3.3 core, or ES 3.0 on request), made current on the
// calling thread. It pumps SDL events once per frame: closing the window quits the engine, focus and
// minimise become the engine's focus and pause notices, F11 toggles fullscreen, and every event then
// goes to the registered sinks. While minimised, pumping sleeps on the event queue until the window
// comes back.
class SdlWindow {
 public:
  // Null, with `error` saying why, when SDL video, the window or the GL context cannot be had.
  [[nodiscard]] static std::unique_ptr<SdlWindow> open(Engine& engine, const WindowSettings& settings,
                                                       std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  // Sinks are not owned and must outlive their registration.
  void addSink(SdlEventSink& sink);
  void removeSink(SdlEventSink& sink);

  // Handles every pending event. Returns true when it had to wait because the window was minimised,
  // so the caller can restart its frame clock.
  bool pumpEvents();
  // Shows the frame drawn since the last present, then holds the frame rate.
  void present() {
    swap();
    holdFrameRate();
  }
  // The two halves of present, for callers that time the frame's work apart from the wait.
  void swap();
  void holdFrameRate() { pacer_.framePresented(); }
  // For a frame that was not drawn (it would have looked like the last): sleeps out its slot, as
  // there is no swap to wait on.
  void holdSkippedFrame() { pacer_.frameSkipped(); }
  // Whether the window's picture may have been lost or shown anew (exposed, resized, focused) since
  // the last call: the next frame must then be drawn even when nothing in it changed.
  bool takePictureLost() { return std::exchange(pictureLost_, false); }

  // The window's size in window coordinates.
  Vec2 windowSize() const;
  // Pixels of the GL framebuffer; may differ from window coordinates on high-density screens.
  Vec2 drawableSize() const;
  // A mouse position in window coordinates as framebuffer pixels (top-left origin).
  Vec2 toDrawable(Vec2 windowPoint) const;

  bool fullscreen() const;
  // Desktop fullscreen on or off. Returns once the window has its new size where the window manager
  // gives it within a moment; until the window really has it, drawableSize() tells the size it has,
  // so no frame is drawn cropped.
  void setFullscreen(bool on);
  // Where the window is now, to be restored by the next start.
  WindowPlacement placement() const;
  bool minimised() const { return minimised_; }
  bool focused() const { return focused_; }
  SwapSync swapSync() const { return pacer_.sync(); }
  bool openGlEs() const { return openGlEs_; }
  std::uint32_t id() const { return id_; }
  SDL_Window* handle() const { return window_; }
  const std::string& videoDriver() const { return driver_; }

 private:
  SdlWindow(Engine& engine, SDL_Window* window, void* context, SwapSync sync, bool openGlEs);
  void process(const SDL_Event& event);
  void windowEvent(const SDL_Event& event);
  void setMinimised(bool on);
  void setFocused(bool on);
  void noteWindowedPlace();
  void waitForSize(int width, int height);

  Engine& engine_;
  SDL_Window* window_;
  void* context_;
  std::uint32_t id_;
  FramePacer pacer_;
  bool openGlEs_;
  std::string driver_;
  std::vector<SdlEventSink*> sinks_;
  bool minimised_ = false;
  bool focused_ = true;
  bool pictureLost_ = true;
  // A fullscreen switch is under way: the X server's size of the window may not be SDL's yet.
  mutable bool sizeSettling_ = false;
  // The last place and size while neither fullscreen nor maximised.
  int windowedX_ = 0, windowedY_ = 0, windowedW_ = 0, windowedH_ = 0;
};

}  // namespace eng
