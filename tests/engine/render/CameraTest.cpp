#include <gtest/gtest.h>

#include "engine/core/Core.h"
#include "engine/render/Camera.h"

using namespace eng;

namespace {

// Where a world point lands in normalised device coordinates for a 16:9 picture.
Vec3 ndc(const Camera& camera, Vec3 world) {
  Vec4 clip = camera.projectionMatrix(16.0f / 9.0f) * camera.viewMatrix() * Vec4(world, 1);
  return Vec3(clip) / clip.w;
}

TEST(CameraTest, ProjectsAlongItsForwardAxisLeftHanded) {
  Engine engine;
  GameObject& o = engine.createObject("Cam");
  auto* cam = o.addComponent<Camera>();
  cam->setClipPlanes(1, 101);
  o.transform().setPosition({0, 0, -10});
  // fov 60 vertical, aspect 16:9: x / (z tan 30 * 16/9), y / (z tan 30); depth -1 at near, 1 at far.
  struct Case {
    const char* what;
    Vec3 world;
    Vec3 expected;
  };
  const Case cases[] = {
      {"ahead at the near plane", {0, 0, -9}, {0, 0, -1}},
      {"ahead at the far plane", {0, 0, 91}, {0, 0, 1}},
      {"to the right shows on the right", {5, 0, 10}, {0.243570f, 0, 0.919f}},
      {"above shows at the top", {0, 5, 10}, {0, 0.433013f, 0.919f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Vec3 p = ndc(*cam, c.world);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(p[i], c.expected[i], 1e-4f) << "axis " << i;
  }
  // Turned 90 degrees about Y, it looks along +X.
  o.transform().setEulerAngles({0, 90, 0});
  Vec3 ahead = ndc(*cam, {20, 0, -10});
  EXPECT_NEAR(ahead.x, 0, 1e-5f);
  EXPECT_NEAR(ahead.y, 0, 1e-5f);
  EXPECT_LT(std::abs(ahead.z), 1);
}

TEST(CameraTest, ClipPlanesKeepAUsableShape) {
  Engine engine;
  auto* cam = engine.createObject("Cam").addComponent<Camera>();
  cam->setClipPlanes(-5, -10);
  EXPECT_GT(cam->nearClip(), 0);
  EXPECT_GT(cam->farClip(), cam->nearClip());
}

}  // namespace
