// The scene contract of the game's shark prefab, which prey, pick-ups and cameras rely on.
#include "SharkTestWorld.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "shark/HurtDetectorL.h"
#include "shark/HurtDetectorR.h"
#include "shark/MeatDetector.h"

using namespace eng;
using namespace sharktest;

namespace {

// No frame runs in SetUp, so the structural tests see the prefab as it was loaded, before any
// component has started. Tests that need a live shark run a frame themselves.
class SharkPrefabTest : public SharkTestWorld {
 protected:
  void SetUp() override {
    load("open_water.json");
    shark = &spawnShark();
    root = &shark->gameObject();
  }
  GameObject& child(const char* path) {
    GameObject* c = root->findChild(path);
    // Throwing fails the test with the missing path in the message, where a null reference would
    // crash the whole run.
    if (!c) throw std::runtime_error(std::string("no child ") + path);
    return *c;
  }
  // An object without a collider counts as not being a trigger, so EXPECT_TRUE on this also proves
  // that the collider exists.
  static bool isTrigger(const GameObject& o) {
    const auto* c = o.getComponent<Collider>();
    return c && c->isTrigger();
  }

  SharkController* shark = nullptr;
  GameObject* root = nullptr;
};

TEST_F(SharkPrefabTest, RootCarriesTheSharksComponents) {
  EXPECT_NE(root->getComponent<Rigidbody>(), nullptr);
  EXPECT_NE(root->getComponent<PlayerStats>(), nullptr);
  EXPECT_NE(root->getComponent<Animator>(), nullptr);
  const auto* body = root->getComponent<Collider>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isTrigger()) << "the body collides with the world";
}

// The position in the child list is part of the contract, so a new child must not be put in front
// of this one.
TEST_F(SharkPrefabTest, FirstChildIsThePickUpEffect) {
  ASSERT_GT(root->childCount(), 0u);
  EXPECT_EQ(root->child(0)->name(), "PickupEffect");
  EXPECT_FALSE(root->child(0)->activeSelf()) << "coin bags switch it on";
}

TEST_F(SharkPrefabTest, HeadIsTaggedFishFrontWithAnEffectChild) {
  GameObject& head = child("Head");
  EXPECT_EQ(head.tag(), "FishFront");
  EXPECT_TRUE(isTrigger(head));
  EXPECT_TRUE(head.activeSelf());
  ASSERT_GT(head.childCount(), 0u);
  EXPECT_EQ(head.child(0)->name(), "HeadEffect");
}

TEST_F(SharkPrefabTest, JawAndMouthAreShutUntilAnAttack) {
  GameObject& jaw = child("Jaw");
  EXPECT_EQ(jaw.tag(), "BiteDetector");
  EXPECT_NE(jaw.getComponent<BiteDectector>(), nullptr);
  EXPECT_TRUE(isTrigger(jaw));
  EXPECT_FALSE(jaw.activeSelf());
  // The controller's reference must be this very object; a second object of the same name would
  // not do.
  EXPECT_EQ(shark->biteDetector.get(), &jaw);

  GameObject& mouth = child("MeatDetector");
  EXPECT_EQ(mouth.tag(), "MeatDetector");
  EXPECT_NE(mouth.getComponent<MeatDetector>(), nullptr);
  EXPECT_TRUE(isTrigger(mouth));
  EXPECT_FALSE(mouth.activeSelf());
  EXPECT_EQ(shark->meatDetector.get(), &mouth);
  // The effects are checked by index, so their order matters as well as their names.
  ASSERT_GE(mouth.childCount(), 2u);
  EXPECT_EQ(mouth.child(0)->name(), "BiteEffect");
  EXPECT_EQ(mouth.child(1)->name(), "StrikeEffect");
}

TEST_F(SharkPrefabTest, HurtDetectorsBiteParentAndCameraMount) {
  EXPECT_NE(child("HurtLeft").getComponent<HurtDetectorL>(), nullptr);
  EXPECT_NE(child("HurtRight").getComponent<HurtDetectorR>(), nullptr);
  EXPECT_TRUE(isTrigger(child("HurtLeft")));
  EXPECT_TRUE(isTrigger(child("HurtRight")));
  EXPECT_EQ(shark->biteParent.get(), &child("BiteParent"));
  EXPECT_LT(child("CameraMount").transform().localPosition().z, 0) << "behind the shark";
}

// Parameters and states are looked up by string, so a renamed one would still compile; this list
// has to follow the names used in code.
TEST_F(SharkPrefabTest, AnimatorKnowsEveryParameterTheSharkUses) {
  const auto& anim = *root->getComponent<Animator>();
  for (const char* p : {"doIdle", "idleRandom", "isMoving", "isRolling", "isAttacking", "isAttackingTrigger",
                        "attackIndex", "velocity", "direction", "pitch", "roll", "isHurtL", "isHurtR"})
    EXPECT_TRUE(anim.hasParameter(p)) << p;
  for (const char* s : {"Swim", "Idle", "Attack0", "Attack1", "Attack2", "Absorb", "HurtL", "HurtR"})
    EXPECT_GE(anim.controller.stateIndex(s), 0) << s;
}

TEST_F(SharkPrefabTest, ModelPartsDrawTheSharkModelFile) {
  const auto meshes = child("Model").getComponentsInChildren<MeshRenderer>(true);
  EXPECT_GE(meshes.size(), 16u);
  for (const auto* m : meshes) {
    EXPECT_EQ(m->model(), "models/shark1.glb") << m->gameObject().name();
    EXPECT_EQ(m->mesh(), m->gameObject().name()) << "each part draws the mesh of its own name";
  }
}

TEST_F(SharkPrefabTest, TailBeatsFasterAtSpeedAndTheJawOpensOnABite) {
  GameObject& tail = child("Model/Tail");
  GameObject& jaw = child("Model/LowerJaw");
  // How often the tail crosses the body's line over a few seconds of swimming.
  auto tailBeats = [&](bool sprint) {
    shark->isSprint = sprint;
    int crossings = 0;
    float last = 0;
    for (int i = 0; i < 200; ++i) {
      frames(1);
      float yaw = tail.transform().localEulerAngles().y;
      // Maps 0 to 360 onto -180 to 180, so that a swing to 350 reads as -10 and crossing the line
      // shows as a change of sign.
      float signedYaw = yaw > 180 ? yaw - 360 : yaw;
      // The first 51 frames are left out while the speed settles. The previous yaw is still
      // recorded during them, so the first counted comparison has a real predecessor.
      if (i > 50 && (signedYaw > 0) != (last > 0)) ++crossings;
      last = signedYaw;
    }
    return crossings;
  };
  frames(1);
  input->setAxis(AxisSource::Touch, "Vertical", 1);
  int cruising = tailBeats(false);
  int sprinting = tailBeats(true);
  EXPECT_GE(cruising, 4);
  // This is integer arithmetic: 5 cruising beats would ask for more than 7 when sprinting.
  EXPECT_GT(sprinting, cruising * 3 / 2) << "the swim clip runs on the animator's speed";
  shark->isSprint = false;
  // A nearly shut jaw before the attack makes the wide angle below attributable to the bite.
  EXPECT_LT(jaw.transform().localEulerAngles().x, 1.0f);
  shark->attackAnimation = 0;
  shark->Attacking();
  float widest = 0;
  for (int i = 0; i < 25; ++i) {
    frames(1);
    float x = jaw.transform().localEulerAngles().x;
    // An angle above 180 means rotation the other way, so it counts as 0 and not as a huge
    // opening.
    widest = std::max(widest, x > 180 ? 0.0f : x);
  }
  EXPECT_GT(widest, 20.0f) << "the bite clip opens the jaw";
}

// Broken clip paths, events without a receiver and unknown parameters all show up in the log.
TEST_F(SharkPrefabTest, PlayingEveryStateLogsNothing) {
  frames(1);
  // Swimming and turning at once keeps the velocity and direction parameters away from 0 while the
  // attacks play.
  input->setAxis(AxisSource::Touch, "Vertical", 1);
  input->pressPointer(Vec2(0), 0);
  input->setAxis(AxisSource::Joystick, "Mouse X", 1);
  for (int variant = 0; variant < 3; ++variant) {
    // The frames before each attack give the previous one time to play on.
    frames(20);
    shark->attackAnimation = variant;
    shark->Attacking();
  }
  // All input is let go so that the shark falls idle. The 300 frames that follow, 6 seconds, give
  // the idle clip time to ask for a variant, which probability 1 then grants.
  input->releaseAll();
  shark->idleChangeProbability = 1;
  frames(300);
  // This flag, together with the held space key, leads to the absorbing state, the only one here
  // that is expected to log.
  shark->isWhaleShark = true;
  input->pressKey("space");
  frames(1);
  shark->Attacking();
  frames(30);
  // Any other text fails, and the message shows which line it was.
  for (const auto& line : engine.log().captured()) EXPECT_EQ(line.text, "Absorbing");
  EXPECT_TRUE(shark->sharkAnim->getBool("doIdle")) << "the idle clip asked for a variant";
}

}  // namespace
