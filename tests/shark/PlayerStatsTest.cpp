// Health of a shark: death into meat pieces, and healing from meat through the jaw.
#include <limits>

#include "SharkTestWorld.h"

using namespace eng;
using namespace sharktest;

namespace {

// Works on health directly through PlayerStats, or through a real bite or jaw contact in the
// loaded scene. Sharks in bite_pair.json start with 50 health.
class PlayerStatsTest : public SharkTestWorld {
 protected:
  // Templates are handed out read-only; a meat list holds them as the loader does.
  Ref<GameObject> meatPiece() { return const_cast<GameObject*>(&fixtures->prefab("prefabs/meat_piece.json")); }
};

TEST_F(PlayerStatsTest, DeathScattersMeatAroundTheSharkAndRemovesIt) {
  load("bite_pair.json");
  auto& victim = component<PlayerStats>("/Victim");
  victim.CurrentHealt = 5;
  // Twenty entries, one of them cleared, should give 19 pieces.
  victim.meatObjArray.assign(20, meatPiece());
  victim.meatObjArray[3] = nullptr;  // skipped
  object("/Victim").transform().setPosition(Vec3(0.1f, 0, 0));
  auto& attacker = component<SharkController>("/Attacker");
  frames(1);
  // Taken before the bite, because the victim is gone from the scene once the next frame has run.
  const Vec3 at = object("/Victim").transform().position();
  attacker.AttackEvent();
  frames(1);

  EXPECT_EQ(engine.activeScene()->find("/Victim"), nullptr) << "removed";
  const auto pieces = engine.findAllWithTag("Meat");
  ASSERT_EQ(pieces.size(), 19u);
  // Collects the largest offset on each axis. Starting from zero is fine because every offset must
  // be at least 1. If all draws sat in the lower half of a range, the largest would fail the
  // midpoint checks after the loop; with 19 even draws that happens by chance about once in
  // 500,000 runs per axis.
  Vec3 highest(0);
  for (GameObject* p : pieces) {
    const Vec3 offset = p->transform().position() - at;
    highest = glm::max(highest, offset);
    EXPECT_GE(offset.x, 1);
    EXPECT_LE(offset.x, 2);
    EXPECT_GE(offset.y, 1);
    EXPECT_LE(offset.y, 3);
    EXPECT_GE(offset.z, 1);
    EXPECT_LE(offset.z, 3);
    EXPECT_NEAR(angle(p->transform().rotation(), kIdentityQuat), 0, 1e-4f);
  }
  // Nineteen draws spread over each whole range, not just part of it.
  EXPECT_GT(highest.x, 1.5f);
  EXPECT_GT(highest.y, 2);
  EXPECT_GT(highest.z, 2);
}

TEST_F(PlayerStatsTest, HealthStaysAtZeroAndASecondBlowScattersNothingMore) {
  load("bite_pair.json");
  auto& victim = component<PlayerStats>("/Victim");
  victim.CurrentHealt = 3;
  victim.meatObjArray = {meatPiece()};
  // A blow of 5 on 3 health must stop at 0 and not go to -2. The second blow lands in the same
  // frame, while the victim still exists, and must not scatter the list again: one entry, one
  // piece.
  victim.ReduceHealt(5);
  EXPECT_EQ(victim.CurrentHealt, 0);
  victim.ReduceHealt(5);
  EXPECT_EQ(victim.CurrentHealt, 0);
  frames(1);
  EXPECT_EQ(engine.findAllWithTag("Meat").size(), 1u);
  EXPECT_EQ(engine.activeScene()->find("/Victim"), nullptr);
}

TEST_F(PlayerStatsTest, BlowThatLeavesHealthAboveZeroOnlyTakesHealth) {
  load("bite_pair.json");
  auto& victim = component<PlayerStats>("/Victim");
  victim.meatObjArray = {meatPiece()};
  // 50 - 49 = 1 is the lowest health that still counts as alive, so this checks the edge of the
  // death condition.
  victim.ReduceHealt(49);
  EXPECT_EQ(victim.CurrentHealt, 1);
  frames(1);
  EXPECT_NE(engine.activeScene()->find("/Victim"), nullptr);
  EXPECT_TRUE(engine.findAllWithTag("Meat").empty());
}

// The jaw heals its shark from meat it touches: the object must be tagged "Meat" and be a piece of meat.
TEST_F(PlayerStatsTest, JawHealsFromMeatUpToTheMaximum) {
  // The first two cases each lack one of the two requirements and leave health alone. A steak is
  // worth 5: 50 becomes 55, 98 stops at 100 instead of 103, and at 100 the meat is still noticed
  // and logged although nothing is gained.
  struct Case {
    const char* meat;
    int startHealth, health;
    bool logged;
  };
  for (Case c : {Case{"/UntaggedMeat", 98, 98, false}, Case{"/MeatTagOnly", 98, 98, false},
                 Case{"/Steak", 50, 55, true}, Case{"/Steak", 98, 100, true}, Case{"/Steak", 100, 100, true}}) {
    // Loaded afresh for each case, with the log capture cleared, so that a message from an earlier
    // case cannot satisfy this one.
    load("meat_feast.json");
    engine.log().clearCapture();
    auto& stats = component<PlayerStats>("/Eater");
    stats.CurrentHealt = c.startHealth;
    frames(1);
    // The meat is moved to the jaw only after a first frame, so the contact begins in the frame
    // that follows.
    object(c.meat).transform().setPosition(Vec3(0, 0, 1));
    frames(1);
    SCOPED_TRACE(::testing::Message() << c.meat << " from " << c.startHealth);
    EXPECT_EQ(stats.CurrentHealt, c.health);
    EXPECT_EQ(engine.log().contains("One peace of meath detected"), c.logged);
  }
}

TEST_F(PlayerStatsTest, AddHealtClampsBothWays) {
  load("bite_pair.json");
  auto& stats = component<PlayerStats>("/Victim");
  // 50 - 80 is held at 0. Starting from 0 also matters for the next call: adding the largest int
  // to it does not overflow, so the result can be held at 100.
  stats.AddHealt(-80);
  EXPECT_EQ(stats.CurrentHealt, 0);
  stats.AddHealt(std::numeric_limits<int>::max());
  EXPECT_EQ(stats.CurrentHealt, 100);
}

}  // namespace
