// A real X11 window on Xvfb: it opens where it was saved, reports its windowed place while
// fullscreen, and after F11 tells the size the window really has, so no frame is drawn cropped.
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/gl/GlTestWindow.h"

using namespace eng;

namespace {

class SdlWindowPlacementTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine.log().setStderr(false);
    xvfb = gltest::Xvfb::start();
    if (!xvfb) GTEST_SKIP() << "Xvfb could not be started";
    setenv("DISPLAY", xvfb->display().c_str(), 1);
  }
  std::unique_ptr<SdlWindow> open(std::optional<int> x, std::optional<int> y) {
    WindowSettings s;
    s.videoDriver = "x11";
    s.paceFrames = false;
    s.width = 640;
    s.height = 360;
    s.x = x;
    s.y = y;
    std::string error;
    auto w = SdlWindow::open(engine, s, error);
    EXPECT_TRUE(w) << error;
    if (w) w->pumpEvents();
    return w;
  }
  void pressF11(SdlWindow& w) {
    SDL_Event f11{};
    f11.type = SDL_KEYDOWN;
    f11.key.keysym.sym = SDLK_F11;
    SDL_PushEvent(&f11);
    w.pumpEvents();
  }

  Engine engine;
  std::unique_ptr<gltest::Xvfb> xvfb;
};

TEST_F(SdlWindowPlacementTest, OpensWhereSavedAndLaysFramesOutForTheSizeItReallyHas) {
  auto w = open(100, 50);
  ASSERT_TRUE(w);
  WindowPlacement p = w->placement();
  EXPECT_EQ(p.x, 100);
  EXPECT_EQ(p.y, 50);
  EXPECT_EQ(p.width, 640);
  EXPECT_EQ(p.height, 360);
  EXPECT_FALSE(p.fullscreen);

  pressF11(*w);
  if (!w->fullscreen()) GTEST_SKIP() << "no fullscreen on this X server";
  // SDL takes the desktop's size at once; on a bare X server no window manager ever resizes the
  // window, so a frame laid out for the desktop would be drawn cropped. The frame follows the window.
  EXPECT_EQ(w->drawableSize(), Vec2(640, 360)) << "the size the window really has";
  p = w->placement();
  EXPECT_TRUE(p.fullscreen);
  EXPECT_EQ(p.width, 640) << "the windowed size is what the next start restores";

  pressF11(*w);
  EXPECT_FALSE(w->fullscreen());
  EXPECT_EQ(w->drawableSize(), Vec2(640, 360)) << "back to the windowed size at once";
  EXPECT_EQ(w->placement().x, 100);
}

TEST_F(SdlWindowPlacementTest, APlaceOnNoDisplayFallsBackToTheCentre) {
  auto w = open(50000, 50000);
  ASSERT_TRUE(w);
  WindowPlacement p = w->placement();
  EXPECT_EQ(p.x, (1280 - 640) / 2);
  EXPECT_EQ(p.y, (720 - 360) / 2);
}

}  // namespace
