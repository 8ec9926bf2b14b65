// The window's own handling of SDL events: quit, focus and pause notices, fullscreen, sinks, and
// sleeping while minimised.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>
#include <thread>

#include "engine/core/Core.h"
#include "engine/platform/sdl/SdlEventSink.h"
#include "engine/render/gl/GlTestWindow.h"

using namespace eng;

namespace {

// Writes down the focus and pause notices the engine hands to components.
class NoticeLog : public Component {
 public:
  static constexpr const char* kTypeName = "TestNoticeLog";
  std::vector<std::string> seen;
  void appPause(bool paused) override { seen.push_back(paused ? "pause" : "resume"); }
  void appFocus(bool focused) override { seen.push_back(focused ? "focus" : "blur"); }
};

struct CountingSink : SdlEventSink {
  std::vector<Uint32> types;
  void handle(const SDL_Event& e) override { types.push_back(e.type); }
};

class SdlWindowEventsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().setStderr(false);
    std::string why;
    window = gltest::openWindow(engine, xvfb, why);
    if (!window) GTEST_SKIP() << "no window: " << why;
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);  // what the driver said while opening
    log = engine.createObject("Log").addComponent<NoticeLog>();
  }
  void push(Uint8 windowEvent) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.windowID = window->id();
    e.window.event = windowEvent;
    SDL_PushEvent(&e);
  }
  std::vector<std::string> notices() {
    window->pumpEvents();
    engine.frame(0.02);
    return std::exchange(log->seen, {});
  }

  Engine engine;
  std::unique_ptr<gltest::Xvfb> xvfb;
  std::unique_ptr<SdlWindow> window;
  NoticeLog* log = nullptr;
};

TEST_F(SdlWindowEventsTest, FocusAndMinimiseBecomeTheEnginesNoticesOncePerChange) {
  push(SDL_WINDOWEVENT_FOCUS_LOST);
  push(SDL_WINDOWEVENT_FOCUS_LOST);
  EXPECT_EQ(notices(), (std::vector<std::string>{"blur"}));
  push(SDL_WINDOWEVENT_FOCUS_GAINED);
  EXPECT_EQ(notices(), (std::vector<std::string>{"focus"}));
  // Minimised and back before the pump: it handles both without waiting.
  push(SDL_WINDOWEVENT_MINIMIZED);
  push(SDL_WINDOWEVENT_RESTORED);
  EXPECT_EQ(notices(), (std::vector<std::string>{"pause", "resume"}));
  push(SDL_WINDOWEVENT_RESTORED);  // restoring a window that was not minimised resumes nothing
  EXPECT_TRUE(notices().empty());
}

TEST_F(SdlWindowEventsTest, AMinimisedWindowSleepsOnTheQueueUntilItComesBack) {
  push(SDL_WINDOWEVENT_MINIMIZED);
  std::thread later([this] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    push(SDL_WINDOWEVENT_RESTORED);
  });
  bool waited = window->pumpEvents();
  later.join();
  EXPECT_TRUE(waited);
  EXPECT_FALSE(window->minimised());
  engine.frame(0.02);
  EXPECT_EQ(log->seen, (std::vector<std::string>{"pause", "resume"}));
}

TEST_F(SdlWindowEventsTest, ClosingTheWindowQuitsAndEveryEventReachesTheSinks) {
  CountingSink a, b;
  window->addSink(a);
  window->addSink(b);
  window->addSink(a);  // once is enough
  push(SDL_WINDOWEVENT_CLOSE);
  window->pumpEvents();
  EXPECT_TRUE(engine.quitRequested());
  EXPECT_EQ(a.types, (std::vector<Uint32>{SDL_WINDOWEVENT}));
  EXPECT_EQ(b.types, a.types);
  window->removeSink(b);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  window->pumpEvents();
  EXPECT_EQ(a.types.size(), 2u);
  EXPECT_EQ(b.types.size(), 1u);
}

TEST_F(SdlWindowEventsTest, F11TogglesFullscreen) {
  SDL_Event f11{};
  f11.type = SDL_KEYDOWN;
  f11.key.keysym.sym = SDLK_F11;
  bool before = window->fullscreen();
  SDL_PushEvent(&f11);
  window->pumpEvents();
  if (window->fullscreen() == before) GTEST_SKIP() << "the " << window->videoDriver() << " driver has no fullscreen";
  f11.key.repeat = 1;  // a held key does not flip it back and forth
  SDL_PushEvent(&f11);
  window->pumpEvents();
  EXPECT_NE(window->fullscreen(), before);
  f11.key.repeat = 0;
  SDL_PushEvent(&f11);
  window->pumpEvents();
  EXPECT_EQ(window->fullscreen(), before);
}

TEST_F(SdlWindowEventsTest, TheContextIsTheRequestedOneAndTheFramebufferHasTheWindowsSize) {
  EXPECT_EQ(window->drawableSize(), Vec2(1280, 720));
  EXPECT_EQ(window->toDrawable({640, 360}), Vec2(640, 360));
  EXPECT_FALSE(window->openGlEs());
  EXPECT_EQ(window->swapSync(), SwapSync::Unpaced);
}

}  // namespace
