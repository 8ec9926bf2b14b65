// People and birds that the shark's mouth touches: what the bite shows, counts and reveals.
#include "PreyWorld.h"
#include "engine/physics/CapsuleCollider.h"

namespace preytest {
namespace {

class EdibleHuman : public PreyWorld {
 protected:
  // Bites the prey at a scene path and runs the frame of the bite.
  void eat(const std::string& path) {
    intoMouth(object(path));
    frames(1);
  }
};

struct PreyCase {
  const char* path;
  const char* cry;  // "" for none
  int humans;
  int birds;
};

TEST_F(EdibleHuman, TheBiteShowsBuzzesCriesCountsByTagAndMakesTheSharkAttack) {
  const PreyCase cases[] = {
      {"/Man", "maleDie1", 1, 0},     // a swimmer (eleven poses)
      {"/OldMan", "maleDie1", 1, 0},  // a prey with four poses behaves the same
      {"/Girl", "femaleDie1", 1, 0},  // counted with the people
      {"/Bird", "birdDiedClip", 0, 1},
      {"/Stranger", "", 0, 0},  // untagged: eaten with pop-up and buzz, but no cry and no count
  };
  for (const PreyCase& c : cases) {
    SCOPED_TRACE(c.path);
    play(Mode::Hunting, 3, "prey_scene.json");
    mixer_->clearPlays();
    const size_t buzzes = vibrations();
    ASSERT_FALSE(sharkAttacks());
    eat(c.path);

    EXPECT_TRUE(popupShown());
    EXPECT_EQ(popupText(), "+100");
    EXPECT_EQ(vibrations() - buzzes, 1u);
    EXPECT_EQ(playsInAll(), *c.cry ? 1u : 0u);
    if (*c.cry) {
      EXPECT_EQ(plays(c.cry), 1u);
    }
    EXPECT_EQ(Constant::currentHumanKill, c.humans);
    EXPECT_EQ(Constant::currentBirdKill, c.birds);
    EXPECT_TRUE(sharkAttacks());
    EXPECT_TRUE(effect("/Shark/MeatDetector/BiteEffect").isPlaying());

    eng::GameObject& prey = object(c.path);
    EXPECT_FALSE(prey.getComponent<eng::CapsuleCollider>()->isEnabled());
    EXPECT_TRUE(prey.getComponent<eng::Animator>()->getBool("isIdle"));
    frames(3);
    EXPECT_FALSE(exists(c.path)) << "eaten prey leaves the scene";
    EXPECT_EQ(Constant::currentHumanKill, c.humans) << "the count is made once, at the bite";
  }
}

TEST_F(EdibleHuman, OnlyTheMouthBitesAndOnlyOnce) {
  play(Mode::Hunting, 3, "prey_scene.json");
  ontoHead(object("/OldMan"), eng::Vec3(0, 0, -0.6));  // upright, out of the mouth's reach
  seconds(2);
  EXPECT_TRUE(exists("/OldMan")) << "the head alone does not eat";
  EXPECT_EQ(Constant::currentHumanKill, 0);

  // A prey whose sphere stays touchable: the mouth closing and opening on it again while it is pulled in
  // must not count it twice.
  intoMouth(object("/Floater"), eng::Vec3(0, 0, 1));  // touchable, beyond the removal distance, never pulled
  frames(3);
  shark().DisableAttack();
  frames(2);
  shark().AttackSharkWhale();
  frames(2);
  EXPECT_EQ(Constant::currentHumanKill, 1);
  EXPECT_EQ(vibrations(), 1u);
}

struct RevealCase {
  Mode mode;
  int level;
  bool reveals;
};

TEST_F(EdibleHuman, InHuntingLevelsFiveAndThirteenEachEatenPreyRevealsTheNextRing) {
  const RevealCase cases[] = {
      {Mode::Hunting, 3, false}, {Mode::Hunting, 5, true}, {Mode::Hunting, 13, true}, {Mode::Fun, 5, false}};
  for (const RevealCase& c : cases) {
    SCOPED_TRACE(std::string(c.mode == Mode::Hunting ? "hunting " : "fun ") + std::to_string(c.level));
    prefs_->setInt("hLevelSelection", 5);  // left over from an earlier hunting level: fun mode must ignore it
    play(c.mode, c.level, "prey_scene.json");
    ASSERT_TRUE(object("/Rings/Ring0").activeSelf());
    ASSERT_FALSE(object("/Rings/Ring1").activeSelf());

    eat("/Man");
    EXPECT_EQ(popupText(), "+100");
    EXPECT_EQ(plays("maleDie1"), 1u);
    EXPECT_EQ(Constant::currentHumanKill, 1);
    EXPECT_EQ(object("/Rings/Ring1").activeSelf(), c.reveals);
    EXPECT_FALSE(object("/Rings/Ring2").activeSelf());
    mixer_->clearPlays();
  }
}

TEST_F(EdibleHuman, TheFirstPoseFlagInTableOrderWinsAndIsSetAgainOnEachEnable) {
  play(Mode::Hunting, 3, "prey_scene.json");
  eng::Animator& showoff = *object("/Showoff").getComponent<eng::Animator>();  // isSwimming and isIdle set
  EXPECT_TRUE(showoff.getBool("IsSwimming")) << "set as soon as it is enabled";
  EXPECT_FALSE(showoff.getBool("Ideal"));
  seconds(0.6);
  EXPECT_TRUE(showoff.getBool("IsSwimming"));
  EXPECT_FALSE(showoff.getBool("Ideal"));
  EXPECT_EQ(showoff.currentStateName(), "Swimming");

  object("/Showoff").setActive(false);  // the animator forgets its parameters
  object("/Showoff").setActive(true);
  EXPECT_TRUE(showoff.getBool("IsSwimming")) << "set again at once on the new enable";

  // Each prey poses only its own animator, from the first enable on.
  EXPECT_FALSE(object("/Girl").getComponent<eng::Animator>()->getBool("IsSwimming"));
  EXPECT_FALSE(object("/Man").getComponent<eng::Animator>()->getBool("IsWaving"));
  EXPECT_TRUE(object("/Girl").getComponent<eng::Animator>()->getBool("IsWaving"));
  EXPECT_FALSE(logged("Parameter 'IsSwimming' does not exist."));
}

TEST_F(EdibleHuman, AFourPosePreyTakesItsFirstPoseOneSecondAfterStart) {
  play(Mode::Hunting, 3, "prey_scene.json");
  eng::Animator& oldMan = *object("/OldMan").getComponent<eng::Animator>();  // isDrowing and isSitting set
  seconds(0.9);
  EXPECT_FALSE(oldMan.getBool("IsDrowing"));
  seconds(0.2);
  EXPECT_TRUE(oldMan.getBool("IsDrowing"));
  EXPECT_FALSE(oldMan.getBool("IsSitting"));
}

}  // namespace
}  // namespace preytest
