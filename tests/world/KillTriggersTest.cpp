// Divers, fish and the swimming girl, killed when the shark's head touches them.
#include "PreyWorld.h"
#include "engine/physics/CapsuleCollider.h"

namespace preytest {
namespace {

class KillTriggers : public PreyWorld {
 protected:
  // Reads each child's own active flag in child order, so the result compares directly with a
  // literal such as {false, true, true}. The object needs at least n children, since child(i) is
  // dereferenced without a check.
  std::vector<bool> childrenActive(const std::string& path, size_t n) const {
    std::vector<bool> out;
    for (size_t i = 0; i < n; ++i) out.push_back(object(path).child(i)->activeSelf());
    return out;
  }
};

struct DiverCase {
  const char* path;
  std::vector<bool> childrenAfter;  // model, tank, bubbles
};

TEST_F(KillTriggers, ADiverNamedScubaDiverHidesAllThreePartsAnyOtherOnlyItsModel) {
  const DiverCase cases[] = {{"/ScubaDiver", {false, false, false}}, {"/Diver", {false, true, true}}};
  for (const DiverCase& c : cases) {
    SCOPED_TRACE(c.path);
    // Loading the scene again for each case gives a living diver and a fresh RingCount: both
    // passes expect exactly 1, so a count carried over from the first would fail the second.
    play(Mode::Hunting, 3, "pickups_scene.json");
    // Buzzes are measured as a difference from this point, while the sound plays are cleared
    // below; either way only the coming kill is counted.
    const size_t buzzes = vibrations();
    mixer_->clearPlays();
    // All three parts must start visible, or finding them hidden afterwards would prove nothing.
    ASSERT_EQ(childrenActive(c.path, 3), (std::vector<bool>{true, true, true}));
    ontoHead(object(c.path));
    frames(1);

    EXPECT_EQ(childrenActive(c.path, 3), c.childrenAfter);
    EXPECT_EQ(Constant::RingCount, 1);
    EXPECT_EQ(Constant::currentHumanKill, 0) << "a diver is not one of the people eaten";
    EXPECT_EQ(vibrations() - buzzes, 1u);
    EXPECT_EQ(plays("maleDie2"), 1u);
    EXPECT_FALSE(component<eng::CapsuleCollider>(c.path).isEnabled());
    ASSERT_EQ(copies("BloodEffect"), 1u);
    EXPECT_TRUE(near(copy("BloodEffect")->transform().position(), head().transform().position(), 1e-3f));
    EXPECT_TRUE(logged("Calling this..."));

    // With the frame above this makes about 2.12 s since the kill: past the 2 s of the blood copy
    // but short of the diver's 2.2 s. The next 0.2 s lead to 2.32 s, so the two delays are told
    // apart.
    seconds(2.1);
    EXPECT_EQ(copies("BloodEffect"), 0u) << "the effect copy goes after 2 s";
    EXPECT_TRUE(exists(c.path));
    seconds(0.2);
    EXPECT_FALSE(exists(c.path)) << "removed 2.2 s after the kill";
  }
}

TEST_F(KillTriggers, AHumanTaggedDiverStartsTheHeadEffectInsteadOfBlood) {
  play(Mode::Hunting, 3, "pickups_scene.json");
  ontoHead(object("/Lifeguard"));
  frames(1);
  EXPECT_EQ(Constant::RingCount, 1);
  // The effect is part of the shark and is played in place, which is why no copy may turn up in
  // the scene.
  EXPECT_TRUE(effect("/Shark/Head/HeadEffect").isPlaying());
  EXPECT_EQ(copies("BloodEffect"), 0u);
}

TEST_F(KillTriggers, ATouchByAnythingButTheHeadIsOnlyLogged) {
  play(Mode::Hunting, 3, "pickups_scene.json");
  const size_t buzzes = vibrations();
  // Against the shark's tail: the body touches it, the head does not.
  object("/ScubaDiver").transform().setPosition(object("/Shark").transform().position() + eng::Vec3(0.6, 0, -1.5));
  // Longer than the 2.2 s after which a killed diver is removed, so a delayed kill would show as
  // well.
  seconds(3);
  // Proves that the touch did reach the diver's script; without it, the unchanged counts below
  // could just mean that nothing had met.
  EXPECT_TRUE(logged("Calling this..."));
  EXPECT_EQ(Constant::RingCount, 0);
  EXPECT_EQ(vibrations(), buzzes);
  EXPECT_TRUE(object("/ScubaDiver").child(0)->activeSelf());
  EXPECT_TRUE(component<eng::CapsuleCollider>("/ScubaDiver").isEnabled());
}

TEST_F(KillTriggers, AKillWhoseColliderStaysTouchableStillCountsOnce) {
  play(Mode::Hunting, 3, "pickups_scene.json");
  const size_t buzzes = vibrations();
  eng::GameObject& diver = object("/BoxDiver");  // a box, which the kill does not switch off
  ontoHead(diver);
  frames(1);
  // Moving the box 10 units off and running two frames ends the first contact, so that the next
  // ontoHead is a new touch and not a continued one. All of this takes a tenth of a second, well
  // before the diver's removal.
  diver.transform().setPosition(diver.transform().position() + eng::Vec3(10, 0, 0));
  frames(2);
  ontoHead(diver);
  frames(2);
  EXPECT_EQ(Constant::RingCount, 1);
  EXPECT_EQ(vibrations() - buzzes, 1u);
  EXPECT_EQ(copies("BloodEffect"), 1u);
}

TEST_F(KillTriggers, AFishCountsLeavesBloodWhereItSwamAndGivesNoBuzz) {
  play(Mode::Hunting, 7, "pickups_scene.json");
  const size_t buzzes = vibrations();
  // The offset keeps the fish's position apart from the head's, so the check to 1e-3 below can
  // tell blood left at the fish from blood left at the head.
  ontoHead(object("/Fish"), eng::Vec3(0, 0, 0.3));
  const eng::Vec3 fishAt = object("/Fish").transform().position();
  frames(1);
  EXPECT_EQ(Constant::currentFishesEat, 1);
  EXPECT_EQ(Constant::RingCount, 0);
  EXPECT_FALSE(object("/Fish").child(0)->activeSelf());
  EXPECT_FALSE(component<eng::CapsuleCollider>("/Fish").isEnabled());
  EXPECT_EQ(plays("splashSound"), 1u);
  EXPECT_EQ(vibrations(), buzzes);
  ASSERT_EQ(copies("BloodEffect"), 1u);
  EXPECT_TRUE(near(copy("BloodEffect")->transform().position(), fishAt, 1e-3f));
  seconds(2.3);
  EXPECT_FALSE(exists("/Fish"));
}

TEST_F(KillTriggers, TheSwimmingGirlsHitVolumeRemovesTheWholeGirl) {
  play(Mode::Hunting, 3, "pickups_scene.json");
  const size_t buzzes = vibrations();
  ontoHead(object("/SwimmingGirl"));
  frames(1);
  EXPECT_FALSE(object("/SwimmingGirl/Skin").activeSelf());
  // The collider sits on a child while the hidden skin and the later removal concern the parent,
  // so the kill has to reach up from the hit volume to the girl.
  EXPECT_FALSE(component<eng::CapsuleCollider>("/SwimmingGirl/HitVolume").isEnabled());
  EXPECT_EQ(Constant::RingCount, 1);
  EXPECT_EQ(vibrations() - buzzes, 1u);
  EXPECT_EQ(plays("femaleDie2"), 1u);
  EXPECT_EQ(copies("BloodEffect"), 1u);
  EXPECT_FALSE(logged("Calling this..."));
  seconds(2.1);
  EXPECT_TRUE(exists("/SwimmingGirl"));
  seconds(0.2);
  EXPECT_FALSE(exists("/SwimmingGirl")) << "the girl goes, not only her hit volume";
}

}  // namespace
}  // namespace preytest
