/*
 * Drives the engine frame by frame in an SDL window. Each turn of run() pumps events, fits the
 * screen, runs the engine frame, takes the last frame's screenshot, swaps, logs and then waits to
 * keep the pace. The renderer is built here and owned until takeRenderer() moves it out; renderer_
 * goes on pointing at it, so whoever takes it must keep it alive while the loop runs. The input
 * sink and the frame hook are set up once, at the first run().
 */
#include "app/WindowedLoop.h"

#include <chrono>
#include <cstdio>
#include <stdexcept>

#include "app/QualitySetting.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/core/Engine.h"
#include "engine/platform/sdl/SdlWindow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/gl/OverlayClicks.h"
#include "engine/store/Prefs.h"
#include "engine/ui/UiSystem.h"
#include "shark/UnderWaterFog.h"

namespace app {

namespace {
// Stands in for the first frame's length, as there is no earlier frame to measure from.
constexpr double kFirstFrame = 1.0 / 60.0;
// GL errors are looked for on the first frames of each scene, where new things are drawn, and then
// once a second: asking every frame can stall a driver that works on a thread of its own.
constexpr std::int64_t kCheckedFramesPerScene = 10;
constexpr std::int64_t kCheckEvery = 60;
}  // namespace

std::unique_ptr<WindowedLoop> WindowedLoop::open(eng::Engine& engine, const eng::WindowSettings& settings,
                                                 const std::filesystem::path& assetsDir, std::string& error) {
  // The window comes first because it brings the GL context the renderer is built on. If the
  // renderer throws a runtime_error, its text becomes the error and the window is released on
  // return.
  auto window = eng::SdlWindow::open(engine, settings, error);
  if (!window) return nullptr;
  std::unique_ptr<eng::GlRenderer> renderer;
  try {
    renderer = std::make_unique<eng::GlRenderer>(engine, assetsDir / "fonts/DejaVuSans.ttf");
  } catch (const std::runtime_error& e) {
    error = e.what();
    return nullptr;
  }
  engine.log().line(std::string("Window: ") + renderer->deviceName() + ", " + eng::swapSyncName(window->swapSync()) +
                    " (" + window->videoDriver() + ")");
  return std::unique_ptr<WindowedLoop>(
      new WindowedLoop(engine, std::move(window), std::move(renderer), settings.hidden));
}

WindowedLoop::WindowedLoop(eng::Engine& engine, std::unique_ptr<eng::SdlWindow> window,
                           std::unique_ptr<eng::GlRenderer> renderer, bool hidden)
    : engine_(engine),
      window_(std::move(window)),
      owned_(std::move(renderer)),
      renderer_(owned_.get()),
      hidden_(hidden) {}

WindowedLoop::~WindowedLoop() {
  // overlayClicks_ is destroyed before window_, so the window must drop its sink first. The
  // pointer is null when run() was never called.
  if (overlayClicks_) window_->removeSink(*overlayClicks_);
}

// A second call returns null; renderer_ is left as it was.
std::unique_ptr<eng::Renderer> WindowedLoop::takeRenderer() { return std::move(owned_); }

// The frame hook captures this, so the renderer must not call it after the loop is destroyed.
void WindowedLoop::attach() {
  attached_ = true;
  overlayClicks_ = std::make_unique<eng::OverlayClicks>(engine_, *window_);
  window_->addSink(*overlayClicks_);
  // The camera's underwater fog and the sea's height come from the game's fog component.
  renderer_->setFrameHook([this](eng::GlRenderer& gl) {
    // Read again whenever the hook runs, so a changed quality setting takes effect during play.
    gl.setQuality(savedQuality(engine_.system<eng::Prefs>()));
    const UnderWaterFog* fog = UnderWaterFog::firstActive(engine_);
    gl.effects().underwaterFog = fog != nullptr;
    // Without fog only the flag is cleared; the fog colour and water height keep their last
    // values.
    if (!fog) return;
    gl.effects().fogColor = fog->fogColor;
    gl.look().water.height = fog->height;
  });
  // A player in front of the window closes full-screen ads; a hidden run has no one to do it.
  if (auto* ads = eng::AdsSandbox::find(engine_); ads && !hidden_) ads->setHeadless(false);
}

void WindowedLoop::fitScreen() {
  eng::Vec2 size = window_->drawableSize();
  if (auto* ui = engine_.system<eng::UiSystem>()) ui->setScreenSize(size);
  if (auto* render = engine_.system<eng::RenderSystem>()) render->setScreenSize(size);
}

void WindowedLoop::redrawForCapture() {
  // The request must come before render(), or an unchanged frame could be skipped again. The
  // engine frame is not run here, so the game does not advance.
  renderer_->redrawNextFrame();
  if (auto* render = engine_.system<eng::RenderSystem>()) render->render();
}

void WindowedLoop::capture(const std::filesystem::path& file, LoopResult& result) {
  eng::Vec2 size = renderer_->frameSize();
  if (!eng::writeScreenshot(file, int(size.x), int(size.y), result.error)) result.ok = false;
}

void WindowedLoop::checkGlErrors() {
  ++framesOfScene_;
  // The count restarts with a new scene: its frames 1 to 10 are checked, then 60, 120 and so on.
  if (framesOfScene_ > kCheckedFramesPerScene && framesOfScene_ % kCheckEvery != 0) return;
  const eng::Scene* scene = engine_.activeScene();
  for (unsigned e : renderer_->takeErrors()) {
    char code[16];
    // Pads the code to four hex digits: 1282 is logged as 0x0502.
    std::snprintf(code, sizeof code, "0x%04x", e);
    engine_.log().error(std::string("GL error ") + code + " while drawing " + (scene ? scene->name() : "no scene"));
  }
}

void WindowedLoop::noteFirstFrameOfScene(std::chrono::steady_clock::time_point startedAt) {
  const eng::Scene* scene = engine_.activeScene();
  // sceneShown_ is compared by address and never dereferenced, so it may outlast the scene it came
  // from.
  if (!scene || scene == sceneShown_) return;
  sceneShown_ = scene;
  framesOfScene_ = 0;
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - startedAt);
  engine_.log().line("First frame of " + scene->name() + " shown " + std::to_string(ms.count()) + " ms after start");
}

LoopResult WindowedLoop::run(const LoopLimits& limits, const std::function<void(double ms)>& onFrame,
                             const std::function<bool()>& beforeFrame) {
  using Clock = std::chrono::steady_clock;
  if (!attached_) attach();
  LoopResult result;
  auto last = Clock::now();
  bool first = true;
  while (!engine_.quitRequested() && (!limits.frames || result.frames < *limits.frames)) {
    auto start = Clock::now();
    // Resetting both clocks makes the measured time of this frame 0.
    if (window_->pumpEvents()) last = start = Clock::now();  // minimised time is not game time
    // The events just pumped may have asked to quit; no further engine frame is run then.
    if (engine_.quitRequested()) break;
    if (limits.fitToWindow) fitScreen();
    if (beforeFrame && !beforeFrame()) {
      // The frame before was the last: draw it again for its screenshot, the one shown is swapped out.
      if (result.frames > 0 && !limits.screenshot.empty()) {
        redrawForCapture();
        capture(limits.screenshot, result);
      }
      break;
    }
    double measured = first ? kFirstFrame : std::chrono::duration<double>(start - last).count();
    last = start;
    first = false;
    double dt = limits.fixedDt.value_or(measured);
    // Asked for before the engine frame, so that the lost picture is drawn anew in that same
    // frame.
    if (window_->takePictureLost()) renderer_->redrawNextFrame();
    engine_.frame(limits.frameTime ? limits.frameTime(dt) : dt);
    ++result.frames;
    // Decided after the engine frame, because the game can ask to quit during it. With a limit of
    // 1, the count is already 1 here and the first frame is the last.
    bool lastFrame = engine_.quitRequested() || (limits.frames && result.frames >= *limits.frames);
    if (lastFrame && !limits.screenshot.empty()) {
      // The capture must come before the swap, while the back buffer still holds the picture. A
      // frame skipped as unchanged has none, so it is drawn first.
      if (!renderer_->drewLastFrame()) redrawForCapture();
      capture(limits.screenshot, result);
    }
    // Asked after the possible redraw above. A frame that was not drawn is not swapped, since that
    // would present a buffer without a picture.
    bool drew = renderer_->drewLastFrame();
    if (drew) window_->swap();
    // Must precede checkGlErrors(): it sets the scene's frame count to 0, which the check then
    // raises to 1.
    noteFirstFrameOfScene(limits.startedAt);
    checkGlErrors();
    double workMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (drew)
      window_->holdFrameRate();
    else
      window_->holdSkippedFrame();
    if (onFrame) onFrame(workMs);
  }
  return result;
}

}  // namespace app
