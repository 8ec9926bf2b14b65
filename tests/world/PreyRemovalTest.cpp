// A bitten prey is pulled into the mouth over the following physics steps and removed there, so that the
// player sees it being eaten; what the bite counts and shows happens at the bite.
#include "PreyWorld.h"

namespace preytest {
namespace {

class PreyRemoval : public PreyWorld {
 protected:
  float toMouth(const std::string& path) const {
    return glm::distance(object(path).transform().position(), mouth().transform().position());
  }
};

TEST_F(PreyRemoval, PulledInByAtMostItsPullPerStepAndRemovedOnceWithinTheRemovalDistance) {
  play(Mode::Hunting, 3, "prey_scene.json");
  intoMouth(object("/Slowpoke"), eng::Vec3(0, -1.25, 0));  // an upright swimmer pulling in at 0.1 per step
  frames(1);
  ASSERT_EQ(Constant::currentHumanKill, 1) << "counted at the bite";
  EXPECT_EQ(popupText(), "+100");

  float last = toMouth("/Slowpoke");
  EXPECT_NEAR(last, 1.25f, 1e-3f) << "not moved in the step of the bite";
  int steps = 0;
  while (exists("/Slowpoke")) {
    frames(1);
    ++steps;
    if (!exists("/Slowpoke")) break;
    const float now = toMouth("/Slowpoke");
    EXPECT_NEAR(last - now, 0.1f, 1e-3f) << "step " << steps;
    EXPECT_GT(now, 0.8f) << "still there within the removal distance";
    last = now;
    ASSERT_LT(steps, 20);
  }
  // 1.25 -> 1.15 -> 1.05 -> 0.95 -> 0.85 -> 0.75: gone on the fifth pull.
  EXPECT_EQ(steps, 5);
  EXPECT_EQ(Constant::currentHumanKill, 1);
  EXPECT_EQ(plays("maleDie1"), 1u);
}

TEST_F(PreyRemoval, WithTheDefaultPullAFarReachingBiteTakesTwoSteps) {
  play(Mode::Hunting, 3, "prey_scene.json");
  intoMouth(object("/OldMan"), eng::Vec3(0, -1.25, 0));
  frames(2);
  ASSERT_TRUE(exists("/OldMan"));
  EXPECT_NEAR(toMouth("/OldMan"), 0.85f, 1e-3f);
  frames(1);
  EXPECT_FALSE(exists("/OldMan"));
}

TEST_F(PreyRemoval, APreyThatNeverReachesTheMouthIsRemovedHalfASecondAfterTheBite) {
  play(Mode::Hunting, 3, "prey_scene.json");
  intoMouth(object("/Floater"), eng::Vec3(0, 0, 1));  // not pulled at all, and beyond the removal distance
  frames(1);
  ASSERT_TRUE(component<HumanEatNew>("/Floater").wasBittenFlag);
  frames(24);
  EXPECT_TRUE(exists("/Floater"));
  frames(1);
  EXPECT_FALSE(exists("/Floater"));
}

TEST_F(PreyRemoval, APreyBeingPulledByASharkThatIsGoneIsRemovedAtTheNextStep) {
  play(Mode::Hunting, 3, "prey_scene.json");
  intoMouth(object("/Floater"), eng::Vec3(0, 0, 1));
  frames(2);
  engine.destroy(object("/Shark"));
  frames(1);
  ASSERT_FALSE(exists("/Shark"));
  EXPECT_TRUE(exists("/Floater")) << "removed in the step after";
  frames(1);
  EXPECT_FALSE(exists("/Floater"));
}

}  // namespace
}  // namespace preytest
