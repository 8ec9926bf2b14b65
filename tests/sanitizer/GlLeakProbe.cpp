// Draws a lit box through the GL renderer, so the driver builds its shaders and keeps what it keeps,
// then leaks on purpose. Under the asan preset the leak report must hold this one leak and none of the
// driver's: the suppressions hide the driver and only the driver.
#include <cstdio>

#include "engine/render/gl/GlFixture.h"

namespace {

int* kept = nullptr;

class GlLeakProbe : public gltest::GlFixture {};

TEST_F(GlLeakProbe, DrawsAFrameAndLeaksOnce) {
  mount(R"({"objects": [
    {"name": "Cam", "position": [0, 0, -5], "components": [{"type": "Camera"}]},
    {"name": "Sun", "components": [{"type": "Light"}]},
    {"name": "Box", "components": [{"type": "MeshRenderer", "fields": {"primitive": "box", "color": [1, 0, 0]}}]}]})");
  frame();
  kept = new int[64];
  std::printf("leaking 256 bytes at %p\n", static_cast<void*>(kept));
  kept = nullptr;  // the only pointer is gone: the 256 bytes are leaked
}

}  // namespace
