// Being bitten: the bite guard, the damage of the attacker's bite and the carry-off by weight.
#include "SharkTestWorld.h"

using namespace eng;
using namespace sharktest;

namespace {

// Two sharks placed so that the attacker's open jaw touches the victim. The tests open that jaw in
// different ways and read the result from the victim.
class SharkBiteTest : public SharkTestWorld {
 protected:
  void SetUp() override { reload(); }
  // Also called inside loops, to give each case full health and no bite behind it. Earlier
  // pointers belong to the replaced scene, so both are fetched again.
  void reload() {
    load("bite_pair.json");
    victim = &component<SharkController>("/Victim");
    attacker = &component<SharkController>("/Attacker");
    frames(1);
  }
  // The attacker's jaw closes on the victim in the next physics step.
  void bite(void (SharkController::*open)() = &SharkController::AttackEvent) {
    // The jaw is shut first so that opening it begins a new contact. A jaw left open from the last
    // bite would already be touching and would not count as another one.
    attacker->DisableAttack();
    (attacker->*open)();
    frames(1);
  }
  // Switches the jaw on directly, so it touches the victim with neither attack flag set.
  void plainJawTouch() {
    attacker->DisableAttack();
    attacker->biteDetector->setActive(true);
    frames(1);
  }
  int health() const { return victim->sharkStats->CurrentHealt; }

  SharkController* victim = nullptr;
  SharkController* attacker = nullptr;
};

TEST_F(SharkBiteTest, BitesWithin0point2SecondsOfAHandledOneAreIgnored) {
  bite();
  EXPECT_EQ(health(), 45);
  EXPECT_TRUE(victim->beenBiteFlag);
  EXPECT_EQ(victim->attackerOb.get(), attacker->biteDetector->getComponent<BiteDectector>());
  // Four frames plus the one inside bite() make 0.1 s. Seven more plus one bring the total to 13
  // frames, 0.26 s, which is past the guard.
  frames(4);
  bite();  // 0.1 s after the first
  EXPECT_EQ(health(), 45);
  frames(7);
  bite();  // 0.26 s after the first
  EXPECT_EQ(health(), 40);
}

// A plain bite costs 5 and a squeeze 10, from 50 health. A touch without flags and a bite on an
// immortal shark cost nothing, yet both still raise beenBiteFlag.
TEST_F(SharkBiteTest, DamageFollowsTheAttackersFlags) {
  struct Case {
    const char* name;
    bool squeeze, flagsClear, immortal;
    int health;
  };
  for (Case c : {Case{"bite", false, false, false, 45}, Case{"squeeze", true, false, false, 40},
                 Case{"flags clear", false, true, false, 50}, Case{"immortal", false, false, true, 50}}) {
    reload();
    victim->isInmortal = c.immortal;
    if (c.flagsClear)
      plainJawTouch();
    else
      bite(c.squeeze ? &SharkController::AttackSqueeze : &SharkController::AttackEvent);
    EXPECT_EQ(health(), c.health) << c.name;
    EXPECT_TRUE(victim->beenBiteFlag) << c.name;
  }
}

TEST_F(SharkBiteTest, AttackerDamageIsReadAtEachBite) {
  attacker->sharkStats->Damage = 12;
  bite();
  // 50 - 12 = 38, so the changed damage counts without any reload.
  EXPECT_EQ(health(), 38);
}

TEST_F(SharkBiteTest, ColliderNotTaggedAsAJawDoesNotBite) {
  attacker->biteDetector->setTag("Untagged");
  bite();
  EXPECT_EQ(health(), 50);
  EXPECT_FALSE(victim->beenBiteFlag);
}

// Only an attacker at least as heavy as the victim carries it off, one bite in five on average.
TEST_F(SharkBiteTest, CarryOffNeedsAnAttackerAtLeastAsHeavy) {
  struct Case {
    int attackerWeight;
    bool possible;
  };
  // The cases sit at, just above and just below the victim's weight, so equal weight must be
  // enough.
  for (Case c : {Case{20, true}, Case{21, true}, Case{19, false}}) {
    reload();
    // Without this, 100 bites of 5 would use up the 50 health long before the loop ends.
    victim->isInmortal = true;  // carry-off comes before the health check
    attacker->sharkStats->Weight = c.attackerWeight;
    GameObject& hold = *attacker->biteParent;
    int holds = 0;
    for (int i = 0; i < 100; ++i) {
      const Vec3 before = victim->transform().position();
      bite();
      ASSERT_TRUE(victim->beenBiteFlag) << "every bite is handled";
      if (victim->gameObject().parent() != &hold) {
        EXPECT_FALSE(victim->stickToBiteFlag && c.possible);
        // Waits 0.22 s so that the next bite falls outside the 0.2 s guard. The held branch waits
        // the same 11 frames, split into 9 and 2 to look at both sides of the release.
        frames(11);
        continue;
      }
      ++holds;
      EXPECT_TRUE(victim->stickToBiteFlag);
      EXPECT_TRUE(near(victim->transform().position(), before, 1e-4f)) << "keeps its world position";
      frames(9);
      EXPECT_EQ(victim->gameObject().parent(), &hold) << "still held 0.18 s later";
      frames(2);
      EXPECT_EQ(victim->gameObject().parent(), nullptr) << "let go 0.2 s after the bite";
    }
    SCOPED_TRACE(c.attackerWeight);
    if (c.possible) {
      // At one in five, about 20 of 100 bites should hold. The limits are wide enough that chance
      // alone hardly ever breaks them.
      EXPECT_GT(holds, 5);
      EXPECT_LT(holds, 40);
    } else {
      EXPECT_EQ(holds, 0);
    }
  }
}

TEST_F(SharkBiteTest, NoCarryOffWhenItIsSwitchedOff) {
  victim->allowParentToAttacker = false;
  // Makes holding on certain, so that a missing parent can only come from the switch and not from
  // a lucky draw.
  victim->chanceToLetGo = -1;  // would always hold on
  bite();
  EXPECT_EQ(victim->gameObject().parent(), nullptr);
  EXPECT_EQ(health(), 45);
}

}  // namespace
