#include "engine/platform/sdl/SdlWindow.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlEventSink.h"

namespace eng {

namespace {

void setContextAttributes(bool openGlEs) {
  SDL_GL_ResetAttributes();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, openGlEs ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, openGlEs ? 0 : 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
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
  SDL_Window* window =
      SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h, flags);
  if (!window) return fail("cannot open the window: ", nullptr, nullptr);
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) return fail(s.openGlEs ? "no OpenGL ES 3.0 context: " : "no OpenGL 3.3 core context: ", window, nullptr);
  if (SDL_GL_MakeCurrent(window, context) != 0) return fail("cannot use the GL context: ", window, context);
  SwapSync sync = chooseSwapSync(s.paceFrames, trySwapInterval);
  return std::unique_ptr<SdlWindow>(new SdlWindow(engine, window, context, sync, s.openGlEs));
}

SdlWindow::SdlWindow(Engine& engine, SDL_Window* window, void* context, SwapSync sync, bool openGlEs)
    : engine_(engine),
      window_(window),
      context_(context),
      id_(SDL_GetWindowID(window)),
      pacer_(sync),
      openGlEs_(openGlEs),
      driver_(SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "") {}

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
    case SDL_WINDOWEVENT_CLOSE: engine_.quit(); break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: setFocused(true); break;
    case SDL_WINDOWEVENT_FOCUS_LOST: setFocused(false); break;
    case SDL_WINDOWEVENT_MINIMIZED: setMinimised(true); break;
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: setMinimised(false); break;
    default: break;
  }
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
  return {float(w), float(h)};
}

Vec2 SdlWindow::toDrawable(Vec2 windowPoint) const {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_, &w, &h);
  Vec2 drawable = drawableSize();
  if (w <= 0 || h <= 0) return windowPoint;
  return windowPoint * Vec2(drawable.x / float(w), drawable.y / float(h));
}

bool SdlWindow::fullscreen() const {
  return (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
}

void SdlWindow::setFullscreen(bool on) {
  SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

}  // namespace eng
