// The shark prefab's attack: the window its clips open and close, the mouth that prey run into, and
// the whale-type absorb.
#include "SharkTestWorld.h"
#include "shark/MeatDetector.h"

using namespace eng;
using namespace sharktest;

namespace {

// Shortcuts to the parts of a spawned prefab shark. They point into the current scene, so each
// spawn() has to set them again.
class SharkAttackTest : public SharkTestWorld {
 protected:
  // Runs one frame before reading the detectors, so the shark's start-up code has had its turn.
  void spawn(const std::string& scene = "open_water.json") {
    load(scene);
    shark = &spawnShark();
    frames(1);
    jaw = shark->biteDetector.get();
    mouth = shark->meatDetector.get();
    jawFlags = jaw->getComponent<BiteDectector>();
  }

  SharkController* shark = nullptr;
  GameObject* jaw = nullptr;
  GameObject* mouth = nullptr;
  BiteDectector* jawFlags = nullptr;
};

TEST_F(SharkAttackTest, WindowOperationsOpenAndCloseJawAndMouth) {
  spawn();
  shark->DisableAttack();
  // The three openings differ in what they switch on: the squeeze opens the jaw alone with its own
  // flag, the whale attack adds the mouth, and AttackEvent opens both with the Baiting flag.
  // DisableAttack between them gives each a closed start and must clear both flags.
  shark->AttackSqueeze();
  EXPECT_TRUE(jaw->activeSelf());
  EXPECT_TRUE(jawFlags->BaitSqueezing);
  EXPECT_FALSE(jawFlags->Baiting);
  EXPECT_FALSE(mouth->activeSelf());
  shark->AttackSharkWhale();
  EXPECT_TRUE(mouth->activeSelf());
  shark->DisableAttack();
  shark->AttackEvent();
  EXPECT_TRUE(jaw->activeSelf());
  EXPECT_TRUE(jawFlags->Baiting);
  EXPECT_TRUE(mouth->activeSelf());
  shark->DisableAttack();
  EXPECT_FALSE(jaw->activeSelf());
  EXPECT_FALSE(mouth->activeSelf());
  EXPECT_FALSE(jawFlags->Baiting);
  EXPECT_FALSE(jawFlags->BaitSqueezing);
}

TEST_F(SharkAttackTest, AttackingPlaysABiteWhoseClipOpensAndClosesTheJaw) {
  spawn();
  frames(40);  // settled into the idle loop
  ASSERT_FALSE(jaw->activeSelf()) << "the jaw stays shut outside an attack";
  // The variant is drawn from 0 up to and including this value, so 0 leaves a single outcome and
  // the clip's timing can be checked.
  shark->attackAnimation = 0;  // the first variant only
  shark->Attacking();
  EXPECT_EQ(shark->sharkAnim->getInteger("attackIndex"), 0);
  double opened = -1, closed = -1;
  const double start = now();
  // Watches for at most 50 frames, one second, and stops as soon as the jaw has shut again. Both
  // times stay at -1 if the event never comes, which fails the checks below.
  for (int i = 0; i < 50 && closed < 0; ++i) {
    frames(1);
    if (opened < 0 && jaw->activeSelf()) {
      opened = now() - start;
      EXPECT_TRUE(jawFlags->Baiting);
      EXPECT_TRUE(mouth->activeSelf());
      EXPECT_EQ(shark->sharkAnim->currentStateName(), "Attack0");
    }
    if (opened >= 0 && !jaw->activeSelf()) closed = now() - start;
  }
  // The tolerance of 0.03 s is one and a half frames, as the jaw's state is seen only once per
  // frame.
  EXPECT_NEAR(opened, 0.12, 0.03);
  EXPECT_NEAR(closed, 0.46, 0.03);
  EXPECT_FALSE(jawFlags->Baiting);
  EXPECT_FALSE(engine.log().contains("does not exist")) << "the graph knows every parameter the shark sets";
}

TEST_F(SharkAttackTest, AttackVariantsAreDrawnFromZeroToAttackAnimation) {
  spawn();
  std::set<int> seen;
  // With three equally likely variants, 200 draws miss one of them with practically no chance.
  // Seeing 2 but no 3 also shows that the upper end is included.
  for (int i = 0; i < 200; ++i) {
    shark->Attacking();
    seen.insert(shark->sharkAnim->getInteger("attackIndex"));
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
}

// Prey call for a bite when the mouth touches them, so the mouth gapes for part of every swim stroke.
TEST_F(SharkAttackTest, SwimmingSharkReachesPreyWithItsMouth) {
  spawn("swimmer_ahead.json");
  // Full forward input keeps the shark swimming, so the mouth is opened by the swim stroke and no
  // attack is called.
  input->setAxis(AxisSource::Touch, "Vertical", 1);
  // Counts the 50 frames, one second, by the state of the mouth. Both counts have a lower limit,
  // so a mouth stuck open fails as much as one that stays shut.
  int open = 0, shut = 0;
  for (int i = 0; i < 50; ++i) {
    frames(1);
    (mouth->activeSelf() ? open : shut) += 1;
  }
  EXPECT_GT(open, 20);
  EXPECT_GT(shut, 5) << "the mouth is not open all the time";
  const auto& touched = component<TouchProbe>("/Swimmer").touchedBy;
  EXPECT_NE(std::find(touched.begin(), touched.end(), "MeatDetector"), touched.end());
  EXPECT_NE(std::find(touched.begin(), touched.end(), "Head"), touched.end());
}

// A whale-type shark absorbs while the button is held, for at most timeAbsorbing seconds per press.
TEST_F(SharkAttackTest, WhaleAbsorbLastsTwoSecondsOfAHold) {
  // The hold can come from the pointer or the space key, and both must behave the same.
  struct Control {
    const char* name;
    bool pointer;
  };
  for (Control c : {Control{"pointer", true}, Control{"space", false}}) {
    spawn();
    SCOPED_TRACE(c.name);
    shark->isWhaleShark = true;
    engine.log().clearCapture();
    if (c.pointer)
      input->pressPointer(Vec2(0), 0);
    else
      input->pressKey("space");
    frames(1);
    const double pressed = now();
    // Holds for 125 frames, 2.5 s, to run past the two-second limit. Attacking() is called each
    // frame because that call is what updates the isAttacking parameter.
    for (int i = 0; i < 125; ++i) {
      shark->Attacking();
      const double held = now() - pressed;
      // Times within 0.01 s of the limit are left unchecked, since rounding could put that frame
      // on either side.
      if (held < 1.99) {
        EXPECT_TRUE(shark->sharkAnim->getBool("isAttacking")) << held;
      } else if (held > 2.01) {
        EXPECT_FALSE(shark->sharkAnim->getBool("isAttacking")) << held;
      }
      frames(1);
    }
    if (c.pointer)
      input->releasePointer(0);
    else
      input->releaseKey("space");
    frames(1);
    shark->Attacking();
    EXPECT_FALSE(shark->sharkAnim->getBool("isAttacking"));
    // One line per press, however many frames the hold lasts. Going on holding after the limit
    // must not begin another absorb.
    EXPECT_EQ(std::count_if(engine.log().captured().begin(), engine.log().captured().end(),
                            [](const Log::Line& l) { return l.text == "Absorbing"; }),
              1);
  }
}

TEST_F(SharkAttackTest, WhaleReleaseEndsTheAbsorbEarly) {
  spawn();
  shark->isWhaleShark = true;
  input->pressPointer(Vec2(0), 0);
  frames(1);
  shark->Attacking();
  ASSERT_TRUE(shark->sharkAnim->getBool("isAttacking"));
  // 10 frames are 0.2 s, far below the limit, so only the release can have ended the absorb.
  frames(10);
  input->releasePointer(0);
  frames(1);
  shark->Attacking();
  EXPECT_FALSE(shark->sharkAnim->getBool("isAttacking"));
}

}  // namespace
