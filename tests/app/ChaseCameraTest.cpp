// The chase camera in the shipped gameplay scenes: what is just ahead of the mouth is in the picture
// and not hidden behind the shark's back, and the camera stays out of the sea floor and the beach.
#include <cmath>
#include <optional>

#include "ShippedGame.h"
#include "engine/input/Input.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"

namespace {

constexpr float kAspect = 16.0f / 9.0f;

class ChaseCameraTest : public apptest::ShippedGame {
 protected:
  bool waitFor(const std::string& path, double limit) {
    for (int i = 0; i < static_cast<int>(limit / kFrame) && !shown(path); ++i) frames(1);
    return shown(path);
  }
  void startLevel(const char* mode, int level) {
    play(mode, level);
    ASSERT_TRUE(waitFor("/Canvas/ObjectivePanel/OkButton", 5));
    ASSERT_TRUE(press("/Canvas/ObjectivePanel/OkButton"));
    ASSERT_TRUE(waitFor("/Canvas/MainPanel", 20)) << "the HUD shows once the cut scene is over";
  }
  void startFreeMode() {
    engine_.scenes().loadNow("FreeMode");
    frames(30);
  }
  eng::Input& input() { return *engine_.system<eng::Input>(); }
  eng::Transform& shark() { return object("/Player").transform(); }
  eng::Transform& camera() { return object("/Main Camera").transform(); }

  // The top of the sea floor or the beach under (x, z): the colliders tagged "floor".
  std::optional<float> groundUnder(float x, float z) {
    auto& physics = *engine_.system<eng::PhysicsWorld>();
    eng::Vec3 from{x, 200, z};
    for (int i = 0; i < 10; ++i) {
      auto hit = physics.raycast(from, {0, -1, 0}, 300, false);
      if (!hit) return std::nullopt;
      if (hit->collider->gameObject().compareTag("floor")) return hit->point.y;
      from = hit->point + eng::Vec3(0, -0.01f, 0);
    }
    return std::nullopt;
  }

  // A point `metres` ahead of the snout is inside the picture and not behind the shark's own body.
  void expectInSight(float metres) {
    const eng::Vec3 snout = object("/Player/Head").transform().position();
    const eng::Vec3 prey = snout + shark().forward() * (metres + 0.45f);
    const auto& lens = component<eng::Camera>("/Main Camera");
    const eng::Vec4 clip = lens.projectionMatrix(kAspect) * lens.viewMatrix() * eng::Vec4(prey, 1);
    ASSERT_GT(clip.w, 0) << metres << " m ahead is behind the camera";
    EXPECT_LT(std::abs(clip.x / clip.w), 0.95f) << metres << " m ahead, across the picture";
    EXPECT_LT(std::abs(clip.y / clip.w), 0.95f) << metres << " m ahead, up or down the picture";
    const eng::Vec3 eye = camera().position();
    auto hit = engine_.system<eng::PhysicsWorld>()->raycast(eye, prey - eye, glm::distance(eye, prey), false);
    const bool hidden = hit && hit->collider == &component<eng::CapsuleCollider>("/Player");
    EXPECT_FALSE(hidden) << metres << " m ahead is hidden behind the shark";
  }

  // Holds the shark at a pose for two seconds; the camera stays above the ground all along and the
  // prey just ahead stays in sight.
  void holdAgainstTheGround(eng::Vec3 at, eng::Vec3 euler, const std::string& where) {
    SCOPED_TRACE(where);
    for (int i = 0; i < 100; ++i) {
      shark().setPosition(at);
      shark().setEulerAngles(euler);
      frames(1);
      const eng::Vec3 eye = camera().position();
      const auto ground = groundUnder(eye.x, eye.z);
      ASSERT_TRUE(ground) << "no ground under the camera at frame " << i;
      ASSERT_GT(eye.y, *ground + 0.3f) << "the camera went into the ground at frame " << i;
    }
    expectInSight(2);
  }
};

TEST_F(ChaseCameraTest, PreyJustAheadOfTheMouthStaysInSightAtTheSurface) {
  startLevel("hunting", 1);
  input().pressKey("w");
  seconds(1.5);
  for (float metres : {1.0f, 2.0f, 3.5f, 10.0f}) expectInSight(metres);
  input().releaseKey("w");
}

TEST_F(ChaseCameraTest, StaysOutOfTheDeepFloorWhenTheSharkClimbsOffIt) {
  startLevel("hunting", 5);
  const eng::Vec3 here = shark().position();
  const float floor = *groundUnder(here.x, here.z);
  holdAgainstTheGround({here.x, floor + 0.6f, here.z}, {-40, 0, 0}, "nose up off the deep floor");
  holdAgainstTheGround({here.x, floor + 0.6f, here.z}, {-15, 90, 20}, "turning along the deep floor");
}

TEST_F(ChaseCameraTest, StaysOutOfTheBeachInLevel1AndOutOfFloorAndBeachInFreeMode) {
  startLevel("hunting", 1);
  const eng::Vec3 spawn = shark().position();
  // Where the beach rises to just under the surface, facing out to sea with the slope behind.
  float z = spawn.z;
  while (*groundUnder(spawn.x, z) < spawn.y - 1.2f) z += 0.5f;
  holdAgainstTheGround({spawn.x, spawn.y, z}, {-10, 180, 0}, "level 1, on the beach facing the sea");

  startFreeMode();
  const eng::Vec3 start = shark().position();
  const float floor = *groundUnder(start.x, start.z);
  holdAgainstTheGround({start.x, floor + 0.6f, start.z}, {-40, 0, 0}, "free mode, nose up off the floor");
  float beachZ = start.z;
  while (*groundUnder(start.x, beachZ) < start.y - 1.5f) beachZ += 0.5f;
  holdAgainstTheGround({start.x, start.y - 0.5f, beachZ}, {-20, 180, 0}, "free mode, on the beach facing the sea");
}

}  // namespace
