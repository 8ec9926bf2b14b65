#include "engine/platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>
#include <algorithm>
#include <optional>
#include <tuple>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/platform/KeepLibrariesLoaded.h"
#include "engine/platform/sdl/SdlEventSink.h"
#include "engine/platform/sdl/X11WindowSize.h"

namespace eng {

namespace {

void setContextAttributes(bool openGlEs) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, openGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, openGlEs ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

// A saved place is used only if the window's middle lands on a display that is there now (a
// monitor may have been unplugged since).
bool onSomeDisplay(int x, int y, int w, int h) {
  SDL_Point middle{x + w / 2, y + h / 2};
  for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(i, &bounds) == 0 && SDL_PointInRect(&middle, &bounds)) return true;
  }
  return false;
}

bool trySwapInterval(int interval) {
  return SDL_GL_SetSwapInterval(interval) == 0 && SDL_GL_GetSwapInterval() == interval;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::open(Engine& engine, const WindowSettings& s, std::string& error) {
  if (!s.videoDriver.empty()) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, s.videoDriver.c_str(), SDL_HINT_OVERRIDE);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no video: ") + SDL_GetError();
    return nullptr;
  }
  auto fail = [&](const char* what, SDL_Window* w, SDL_GLContext c) -> std::unique_ptr<SdlWindow> {
    error = std::string(what) + SDL_GetError();
    if (c) SDL_GL_DeleteContext(c);
    if (w) SDL_DestroyWindow(w);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return nullptr;
  };
  setContextAttributes(s.openGlEs);
  Uint32 flags = SDL_WINDOW_OPENGL;
  if (s.resizable) flags |= SDL_WINDOW_RESIZABLE;
  if (s.hidden) flags |= SDL_WINDOW_HIDDEN;
  if (s.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  int w = std::max(s.width, 64), h = std::max(s.height, 64);
  int display = s.display >= 0 && s.display < SDL_GetNumVideoDisplays() ? s.display : 0;
  int x = int(SDL_WINDOWPOS_CENTERED_DISPLAY(display)), y = x;
  if (s.x && s.y && onSomeDisplay(*s.x, *s.y, w, h)) {
    x = *s.x;
    y = *s.y;
  }
  // Opened fullscreen, the window's own geometry is the desktop's: the windowed one is what was asked.
  SDL_Rect windowed{x, y, w, h};
  if (SDL_Rect bounds; x == int(SDL_WINDOWPOS_CENTERED_DISPLAY(display)) && SDL_GetDisplayBounds(display, &bounds) == 0)
    windowed = {bounds.x + (bounds.w - w) / 2, bounds.y + (bounds.h - h) / 2, w, h};
  SDL_Window* window = SDL_CreateWindow(s.title.c_str(), x, y, w, h, flags);
  if (!window) return fail("cannot open the window: ", nullptr, nullptr);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context)
    return fail(s.openGlEs ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ", window, nullptr);
  if (SDL_GL_MakeCurrent(window, context) != 0) return fail("cannot use the GL context: ", window, context);
  keepLibrariesLoaded();
  SwapSync sync = chooseSwapSync(s.paceFrames, trySwapInterval);
  auto made = std::unique_ptr<SdlWindow>(new SdlWindow(engine, window, context, sync, s.openGlEs));
  if (s.fullscreen) {
    made->windowedX_ = windowed.x;
    made->windowedY_ = windowed.y;
    made->windowedW_ = windowed.w;
    made->windowedH_ = windowed.h;
  }
  return made;
}

SdlWindow::SdlWindow(Engine& engine, SDL_Window* window, void* context, SwapSync sync, bool openGlEs)
    : engine_(engine),
      window_(window),
      context_(context),
      id_(SDL_GetWindowID(window)),
      pacer_(sync),
      openGlEs_(openGlEs),
      driver_(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") {
  SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
  SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
}

SdlWindow::~SdlWindow() {
  SDL_GL_MakeCurrent(window_, nullptr);
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlWindow::addSink(SdlEventSink& sink) {
  if (std::find(sinks_.begin(), sinks_.end(), &sink) == sinks_.end()) sinks_.push_back(&sink);
}

void SdlWindow::removeSink(SdlEventSink& sink) { std::erase(sinks_, &sink); }

bool SdlWindow::pumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) process(event);
  bool waited = false;
  // Nothing to draw for a minimised window: sleep on the queue instead of spinning frames.
  while (minimised_ && !engine_.quitRequested()) {
    waited = true;
    if (!SDL_WaitEvent(&event)) break;
    process(event);
  }
  if (waited) pacer_.restart();
  return waited;
}

void SdlWindow::process(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: engine_.quit(); break;
    case SDL_WINDOWEVENT:
      if (event.window.windowID == id_) windowEvent(event);
      break;
    case SDL_APP_WILLENTERBACKGROUND: setMinimised(true); break;
    case SDL_APP_DIDENTERFOREGROUND: setMinimised(false); break;
    case SDL_KEYDOWN:
      if (event.key.keysym.sym == SDLK_F11 && !event.key.repeat) setFullscreen(!fullscreen());
      break;
    default: break;
  }
  // Sinks may register others while handling; they see events from the next one on.
  std::vector<SdlEventSink*> sinks = sinks_;
  for (SdlEventSink* sink : sinks) sink->handle(event);
}

void SdlWindow::windowEvent(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_FOCUS_GAINED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_SIZE_CHANGED: pictureLost_ = true; break;
    default: break;
  }
  switch (event.window.event) {
    case SDL_WINDOWEVENT_CLOSE: engine_.quit(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: setFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setMinimised(false); break;
    case SDL_WINDOWEVENT_MOVED:
    case SDL_WINDOWEVENT_SIZE_CHANGED: noteWindowedPlace(); break;
    default: break;
  }
}

void SdlWindow::noteWindowedPlace() {
  if (fullscreen() || (SDL_GetWindowFlags(window_) & (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_MINIMIZED))) return;
  SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
  SDL_GetWindowSize(window_, &windowedW_, &windowedH_);
}

// A window is placed by its frame but reports where its inside is: the frame's corner is what comes
// back at the next start (else the window would creep down by a title bar each run).
WindowPlacement SdlWindow::placement() const {
  int display = SDL_GetWindowDisplayIndex(window_);
  int top = 0, left = 0;
  SDL_GetWindowBordersSize(window_, &top, &left, nullptr, nullptr);
  return {windowedX_ - left, windowedY_ - top, windowedW_, windowedH_, display < 0 ? 0 : display, fullscreen()};
}

void SdlWindow::setMinimised(bool on) {
  if (on == minimised_) return;
  minimised_ = on;
  engine_.notifyPause(on);
}

void SdlWindow::setFocused(bool on) {
  if (on == focused_) return;
  focused_ = on;
  engine_.notifyFocus(on);
}

void SdlWindow::swap() { SDL_GL_SwapWindow(window_); }

Vec2 SdlWindow::windowSize() const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  return {float(w), float(h)};
}

Vec2 SdlWindow::drawableSize() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // After a fullscreen switch, lay frames out for the size the window really has until SDL's size
  // is the true one: a frame for the new size in the old window would be drawn cropped.
  if (sizeSettling_) {
    auto real = x11WindowSize(window_);
    if (real && *real != std::pair{w, h}) return {float(real->first), float(real->second)};
    sizeSettling_ = false;
  }
  return {float(w), float(h)};
}

Vec2 SdlWindow::toDrawable(Vec2 windowPoint) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  Vec2 drawable = drawableSize();
  // While a fullscreen switch settles, the pointer comes in the window's real size, as the frame does.
  if (auto real = sizeSettling_ ? x11WindowSize(window_) : std::nullopt) std::tie(w, h) = *real;
  if (w <= 0 || h <= 0) return windowPoint;
  return windowPoint * Vec2(drawable.x / float(w), drawable.y / float(h));
}

bool SdlWindow::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlWindow::setFullscreen(bool on) {
  if (on == fullscreen()) return;
  noteWindowedPlace();
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) return;
  sizeSettling_ = true;
  SDL_DisplayMode desktop;
  if (on && SDL_GetDesktopDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_), 0), &desktop) == 0)
    waitForSize(desktop.w, desktop.h);
  if (on) return;
  // Not every window manager (nor a bare X server) gives the window its old place back.
  SDL_SetWindowSize(window_, windowedW_, windowedH_);
  SDL_SetWindowPosition(window_, windowedX_, windowedY_);
  waitForSize(windowedW_, windowedH_);
}

// The window manager resizes the window a little later: without this wait the next frames would be
// laid out for the old size and drawn cropped until the resize event came.
void SdlWindow::waitForSize(int width, int height) {
  constexpr int kLongestWaitMs = 250, kStepMs = 5;
  for (int waited = 0; waited < kLongestWaitMs; waited += kStepMs) {
    SDL_PumpEvents();
    int w = 0, h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    if (auto real = x11WindowSize(window_)) std::tie(w, h) = *real;
    if (w == width && h == height) return;
    SDL_Delay(kStepMs);
  }
}

}  // namespace eng
