#pragma once
// An engine drawing through the GL renderer into a hidden 1280x720 window, with UI and render
// components registered and scenes written inline.
#include <array>
#include <cstdlib>
#include <epoxy/gl.h>
#include <gtest/gtest.h>

#include "GlTestWindow.h"
#include "engine/core/Core.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "engine/render/gl/FrameCapture.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTypes.h"
#include "support/SceneText.h"

namespace gltest {

using Rgb = std::array<int, 3>;

inline ::testing::AssertionResult near(const eng::RgbImage& img, int x, int y, Rgb want, int tolerance) {
  const std::uint8_t* p = img.at(x, y);
  Rgb got{p[0], p[1], p[2]};
  for (int i = 0; i < 3; ++i)
    if (std::abs(got[size_t(i)] - want[size_t(i)]) > tolerance)
      return ::testing::AssertionFailure()
             << "pixel (" << x << ", " << y << ") is (" << got[0] << ", " << got[1] << ", " << got[2] << "), expected ("
             << want[0] << ", " << want[1] << ", " << want[2] << ") +- " << tolerance;
  return ::testing::AssertionSuccess();
}

inline Rgb pixel(const eng::RgbImage& img, int x, int y) {
  const std::uint8_t* p = img.at(x, y);
  return {p[0], p[1], p[2]};
}

class GlFixture : public ::testing::Test {
 protected:
  explicit GlFixture(bool openGlEs = false) : openGlEs_(openGlEs) {}

  void SetUp() override {
    owner_ = std::make_unique<eng::Engine>();
    engine().log().setStderr(false);
    engine().log().startCapture();
    std::string why;
    window_ = openWindow(engine(), xvfb_, why, openGlEs_);
    if (!window_) GTEST_SKIP() << "no GL window for rendering tests: " << why;
    eng::registerRenderTypes(engine().types());
    eng::registerUiTypes(engine().types());
    ui = &engine().addSystem(std::make_unique<eng::UiSystem>(engine()));
    auto renderer = std::make_unique<eng::GlRenderer>(engine(), fontFile());
    gl = renderer.get();
    render = &engine().addSystem(std::make_unique<eng::RenderSystem>(engine(), std::move(renderer)));
    // The fixture scenes are about their meshes; tests that want the sea switch it on.
    gl->look().water.enabled = false;
  }
  void TearDown() override {
    owner_.reset();  // the renderer's GL objects go while the context is still there
    window_.reset();
  }

  eng::Engine& engine() { return *owner_; }
  eng::SdlWindow& window() { return *window_; }
  void mount(const std::string& json) { scenes_.mount(engine(), json); }
  // Runs one frame and returns what it drew; the frame must not have upset GL.
  eng::RgbImage frame() {
    engine().frame(1.0 / 60);
    EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
    return eng::captureFrame(1280, 720);
  }
  eng::GameObject& object(const std::string& path) {
    eng::GameObject* o = engine().activeScene()->find(path);
    if (!o) throw std::runtime_error("no object " + path);
    return *o;
  }

  eng::UiSystem* ui = nullptr;
  eng::RenderSystem* render = nullptr;
  eng::GlRenderer* gl = nullptr;

 private:
  bool openGlEs_;
  std::unique_ptr<Xvfb> xvfb_;
  std::unique_ptr<eng::Engine> owner_;
  std::unique_ptr<eng::SdlWindow> window_;
  scenetest::SceneText scenes_;
};

}  // namespace gltest
