// The body's hurt detectors on the shark prefab: a jaw raises the side's hurt flag for a while.
#include "SharkTestWorld.h"

using namespace eng;
using namespace sharktest;

namespace {

class HurtDetectorTest : public SharkTestWorld {
 protected:
  // The hurt flag goes up in the first frame; the jaw sits by the left or the right flank.
  void spawnBitten(float jawX) {
    load("hurt_jaw.json");
    object("/Jaw").transform().setPosition(Vec3(jawX, 0, -0.1f));
    shark = &spawnShark();
    frames(1);
    bittenAt = now();
  }
  // Frames until `flag` goes down, counted from the bite.
  double timeUntilDown(const char* flag) {
    for (int i = 0; i < 200; ++i) {
      if (!shark->sharkAnim->getBool(flag)) return now() - bittenAt;
      frames(1);
    }
    return -1;
  }
  void biteAgain() {
    object("/Jaw").setActive(false);
    object("/Jaw").setActive(true);
  }

  SharkController* shark = nullptr;
  double bittenAt = 0;
};

TEST_F(HurtDetectorTest, EachFlankRestoresAfterItsOwnDelay) {
  struct Case {
    float jawX;
    const char *flag, *otherFlag;
    double delay;
  };
  for (Case c : {Case{-0.65f, "isHurtL", "isHurtR", 1.0}, Case{0.65f, "isHurtR", "isHurtL", 2.0}}) {
    spawnBitten(c.jawX);
    SCOPED_TRACE(c.flag);
    ASSERT_TRUE(shark->sharkAnim->getBool(c.flag));
    EXPECT_FALSE(shark->sharkAnim->getBool(c.otherFlag));
    EXPECT_NEAR(timeUntilDown(c.flag), c.delay, 1e-6);
  }
}

TEST_F(HurtDetectorTest, RepeatedBiteDoesNotPostponeTheFirstRestore) {
  spawnBitten(0.65f);
  frames(74);
  biteAgain();
  frames(1);  // the second bite, 1.5 s after the first
  ASSERT_NEAR(now() - bittenAt, 1.5, 1e-6);
  EXPECT_NEAR(timeUntilDown("isHurtR"), 2.0, 1e-6);
  frames(100);
  EXPECT_FALSE(shark->sharkAnim->getBool("isHurtR"));
}

TEST_F(HurtDetectorTest, JawWithoutBiteFlagsHurtsButDoesNoDamage) {
  spawnBitten(-0.65f);
  EXPECT_TRUE(shark->beenBiteFlag) << "the shark heard the jaw";
  EXPECT_EQ(shark->sharkStats->CurrentHealt, 50);
}

}  // namespace
