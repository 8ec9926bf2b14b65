// Coin bags, balloons and chests that the shark touches.
#include "PreyWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "state/CashCalculate.h"

namespace preytest {
namespace {

class Pickups : public PreyWorld {};

TEST_F(Pickups, ACoinBagTaggedCoinPlaysThePickupEffectOnTheSharkAndMakesNoCopy) {
  play(Mode::Hunting, 3, "pickups_scene.json");
  eng::GameObject& pickup = object("/Shark/PickupEffect");
  // The effect must start inactive, so that finding it active later is the pickup's doing.
  ASSERT_FALSE(pickup.activeSelf());
  ontoHead(object("/CoinBag"));
  frames(1);
  EXPECT_TRUE(pickup.activeSelf());
  EXPECT_TRUE(pickup.getComponent<eng::ParticleSystem>()->isPlaying());
  EXPECT_EQ(copies("CoinEffect"), 0u);
  EXPECT_EQ(popupText(), "+10");
  EXPECT_EQ(plays("coinCollect"), 1u);
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(object("/CoinBag").child(i)->activeSelf()) << "child " << i;
  EXPECT_FALSE(component<eng::BoxCollider>("/CoinBag").isEnabled());
  // Only the children are hidden at the touch. The bag itself is still there at about 2.12 s and
  // gone by 2.32 s, which brackets its removal.
  seconds(2.1);
  EXPECT_TRUE(exists("/CoinBag"));
  seconds(0.2);
  EXPECT_FALSE(exists("/CoinBag"));
}

TEST_F(Pickups, AnyOtherCoinBagLeavesACoinEffectAtTheHead) {
  play(Mode::Hunting, 3, "pickups_scene.json");
  const int cash = CashCalculate::GetCash(engine);
  ontoHead(object("/PlainBag"));
  frames(1);
  EXPECT_FALSE(object("/Shark/PickupEffect").activeSelf());
  ASSERT_EQ(copies("CoinEffect"), 1u);
  EXPECT_TRUE(near(copy("CoinEffect")->transform().position(), head().transform().position(), 1e-3f));
  EXPECT_EQ(popupText(), "+10");
  EXPECT_EQ(CashCalculate::GetCash(engine), cash) << "the pop-up is display only";
  seconds(2.1);
  EXPECT_EQ(copies("CoinEffect"), 0u);
}

TEST_F(Pickups, ABalloonIgnoresTheHeadAndIsLaunchedByTheOpenMouthThenFalls) {
  play(Mode::Hunting, 3, "pickups_scene.json");
  eng::GameObject& balloon = object("/Balloon");
  const eng::Rigidbody& body = component<eng::Rigidbody>("/Balloon");
  // Its sphere (0.6 above its origin) against the head, clear of the mouth.
  ontoHead(balloon, eng::Vec3(0, -1.45, -0.3));
  // A whole second of contact with the head, during which the balloon must neither gain gravity
  // nor start to rise.
  seconds(1);
  EXPECT_TRUE(component<eng::Collider>("/Balloon").isEnabled());
  EXPECT_FALSE(body.useGravity());
  EXPECT_NEAR(body.velocity().y, 0, 1e-4);
  EXPECT_FALSE(popupShown());
  EXPECT_EQ(playsInAll(), 0u);

  // The sphere's centre is 0.6 above the balloon's origin, so lowering the origin by 0.6 puts the
  // sphere right on the mouth.
  intoMouth(balloon, eng::Vec3(0, -0.6, 0));
  frames(2);  // the launch is applied in the step after the touch
  EXPECT_FALSE(component<eng::Collider>("/Balloon").isEnabled());
  EXPECT_TRUE(body.useGravity());
  EXPECT_FALSE(body.isKinematic());
  // 400 * 0.02 gives 8 upwards and gravity takes 0.196 in the same step, leaving about 7.80. A
  // launch applied for two steps, or divided by a mass other than 1, would miss the tolerance.
  EXPECT_NEAR(body.velocity().y, 400 * 0.02 - 9.81 * 0.02, 0.05) << "one step of 400 up, mass-independent";
  EXPECT_EQ(popupText(), "+20");
  EXPECT_EQ(plays("splashSound"), 1u);
  // At about 7.8 upwards gravity stops the rise after some 0.8 s, so at 3 s the balloon is well
  // into its fall.
  seconds(3);
  EXPECT_LT(body.velocity().y, 0) << "then it falls";
  EXPECT_TRUE(exists("/Balloon")) << "and stays in the scene";
}

TEST_F(Pickups, AChestOpensShowsItsSparkleAndGoes) {
  play(Mode::Hunting, 3, "pickups_scene.json");
  ontoHead(object("/WoodenChest"));
  frames(1);
  EXPECT_TRUE(logged("FishFront")) << "the toucher's tag is logged";
  EXPECT_TRUE(component<eng::Animator>("/WoodenChest").getBool("Open"));
  EXPECT_TRUE(object("/WoodenChest/Sparkle").activeSelf());
  EXPECT_EQ(popupText(), "+15");
  EXPECT_FALSE(component<eng::BoxCollider>("/WoodenChest").isEnabled());
  // Gives the opening animation time to finish before the lid is measured.
  seconds(0.7);
  // Turning the unit z axis by the lid's rotation leaves the cosine of the opening angle in z: 1
  // for a closed lid, about -0.342 at 110 degrees.
  const eng::Vec3 lidFront = object("/WoodenChest/Lid").transform().localRotation() * eng::Vec3(0, 0, 1);
  EXPECT_NEAR(lidFront.z, std::cos(glm::radians(110.f)), 1e-3) << "the lid swung open by 110 degrees";
  // Together with the frame and the 0.7 s above this makes about 2.12 s since the touch, so the
  // chest's removal falls between 2.12 and 2.32 s.
  seconds(1.4);
  EXPECT_TRUE(exists("/WoodenChest"));
  seconds(0.2);
  EXPECT_FALSE(exists("/WoodenChest"));
}

}  // namespace
}  // namespace preytest
