#include <cmath>

#include "RideCameraFixture.h"
#include "shark/CameraShake.h"

namespace {

// The follow rig over a shark that holds still, so the followed pose is the same every frame and
// whatever moves the camera off it is the shake.
struct CameraShakeTest : RideCameraTest {
  void mountRig() {
    mount(R"([
      { "name": "Shark", "position": [0, 80, 0], "children": [ { "name": "Mount", "position": [0, 3, -7] } ] },
      { "name": "Cam", "components": [
        { "type": "SimpleFixedCamera", "fields": { "lookTarget": "/Shark", "cameraTargetPosition": "/Shark/Mount" } },
        { "type": "SimpleFreeCamera", "enabled": false, "fields": { "lookTarget": "/Shark" } },
        { "type": "SimpleCamera" },
        { "type": "CameraShake" } ] }
    ])");
    frames(10);
    still = cam().position();
    stillTurn = cam().rotation();
  }
  CameraShake& shake() { return get<CameraShake>("Cam"); }
  eng::Transform& cam() { return object("Cam").transform(); }
  float thrown() { return glm::distance(cam().position(), still); }

  eng::Vec3 still{0};
  eng::Quat stillTurn{1, 0, 0, 0};
};

TEST_F(CameraShakeTest, AStrikeJoltsTheCameraAndSettlesBackOnTheFollowedPoseWithinHalfASecond) {
  mountRig();
  shake().Strike();
  float most = 0;
  for (int i = 0; i < 5; ++i) {
    frames();
    most = std::max(most, thrown());
    if (i == 0) shake().Bite();  // a lighter jolt does not cut the strike short
  }
  EXPECT_GT(most, 0.1f) << "a strike throws the camera by a good part of its 0.3 m";
  EXPECT_LT(most, 0.3f + 1e-4f);
  frames(18);  // 0.46 s after the strike
  EXPECT_FALSE(shake().shaking());
  EXPECT_LT(thrown(), 1e-5f) << "the shake leaves nothing behind";
  EXPECT_LT(1 - std::abs(glm::dot(cam().rotation(), stillTurn)), 1e-6f);
}

TEST_F(CameraShakeTest, TheJoltFollowsTheTimeSinceTheKickNotTheFrames) {
  std::vector<eng::Vec3> offsets;
  for (double fps : {30.0, 60.0, 150.0}) {
    mountRig();
    shake().Bite();
    for (int i = 0; i < static_cast<int>(std::lround(fps * 0.1)); ++i) engine.frame(1 / fps);
    offsets.push_back(cam().position() - still);
  }
  EXPECT_GT(glm::length(offsets[0]), 0.005f) << "still shaking a tenth of a second after the bite";
  for (size_t i = 1; i < offsets.size(); ++i) EXPECT_TRUE(nearVec(offsets[i], offsets[0], 1e-4f)) << i;
}

}  // namespace
