#include "RideCameraFixture.h"
#include "engine/render/Camera.h"
#include "shark/FogControl.h"
#include "shark/SimpleCamera.h"
#include "shark/SimpleFixedCamera.h"
#include "shark/SimpleFreeCamera.h"
#include "shark/UnderWaterFog.h"

namespace {

// The rig as a level uses it with the shark prefab: the mount point rides on the shark, the camera
// stays a root object (parented to the shark, its smoothing would be undone by the shark's own
// motion), and the scene wires the shark's mount and trails in through the instance's overrides. The
// shark swims deep, as in a deep-sea level, where its surface holder is off.
struct CameraRigPrefabTest : RideCameraTest {
  CameraRigPrefabTest() {
    mount(R"([
      { "prefab": "prefabs/shark.json", "position": [0, 60, 0],
        "overrides": { "": { "components": { "SetYPostionScript": { "enabled": false } } } } },
      { "prefab": "prefabs/camera_rig.json", "overrides": { "": { "components": {
          "SimpleFixedCamera": { "fields": { "lookTarget": "/Shark", "cameraTargetPosition": "/Shark/CameraMount" } },
          "SimpleFreeCamera": { "fields": { "lookTarget": "/Shark" } },
          "FogControl": { "fields": { "trailArr": ["/Shark/TrailLeft", "/Shark/TrailRight"] } } } } } }
    ])");
    frames();
  }
  eng::GameObject& rig() { return object("Main Camera"); }
};

TEST_F(CameraRigPrefabTest, CarriesTheCameraTheFollowBehavioursAndTheFog) {
  EXPECT_NE(rig().getComponent<eng::Camera>(), nullptr);
  EXPECT_NE(rig().getComponent<SimpleCamera>(), nullptr);
  EXPECT_TRUE(rig().getComponent<SimpleFixedCamera>()->isEnabled());
  EXPECT_FALSE(rig().getComponent<SimpleFreeCamera>()->isEnabled());
  EXPECT_EQ(rig().getComponent<FogControl>()->bubbleParticle.get(), &object("Main Camera/Bubbles"));
  EXPECT_EQ(rig().child(0)->name(), "UnderwaterDust");
}

TEST_F(CameraRigPrefabTest, FollowsTheSharkFromTheMount) {
  const eng::Vec3 mount = object("Shark/CameraMount").transform().localPosition();
  EXPECT_TRUE(nearVec(rig().transform().position(), eng::Vec3(0, 60, 0) + mount));
  object("Shark").transform().setPosition({1, 60, 0});
  frames(50);
  EXPECT_TRUE(nearVec(rig().transform().position(), eng::Vec3(1, 60, 0) + mount, 1e-3f)) << "it catches up in a second";
  const eng::Vec3 toShark = glm::normalize(-mount);
  EXPECT_TRUE(nearVec(rig().transform().forward(), glm::normalize(toShark + eng::Vec3(0, 0.2f, 0))));
}

TEST_F(CameraRigPrefabTest, UnderWaterTheFogBubblesDustAndTrailsComeOn) {
  EXPECT_TRUE(rig().getComponent<UnderWaterFog>()->isEnabled())
      << "the camera near height 60 is below the surface at 90";
  Constant::isTrailActive = true;
  frames();
  EXPECT_TRUE(object("Main Camera/Bubbles").activeSelf());
  EXPECT_TRUE(object("Main Camera/UnderwaterDust").activeSelf());
  EXPECT_TRUE(object("Shark/TrailLeft").activeSelf());
  EXPECT_TRUE(object("Shark/TrailRight").activeSelf());

  // The camera moves late in the frame, so the fog sees it surface in the next frame and the trails,
  // which follow the fog, one frame after that.
  object("Shark").transform().setPosition({0, 100, 0});
  frames(2);
  EXPECT_EQ(UnderWaterFog::firstActive(engine), nullptr);
  EXPECT_FALSE(object("Main Camera/Bubbles").activeSelf());
  EXPECT_TRUE(object("Shark/TrailLeft").activeSelf());
  frames();
  EXPECT_FALSE(object("Shark/TrailLeft").activeSelf());
  EXPECT_FALSE(object("Shark/TrailRight").activeSelf());
}

}  // namespace
