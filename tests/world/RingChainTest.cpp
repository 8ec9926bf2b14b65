// Rings and the ring chain of hunting levels, which shows one ring at a time.
#include "PreyWorld.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshRenderer.h"
#include "world/RingCalaculate.h"

namespace preytest {
namespace {

class RingChain : public PreyWorld {
 protected:
  // A ring that has been removed reads false just like one that is only hidden. exists() must be
  // asked first, because object() throws when nothing is at the path.
  std::vector<bool> ringsShown() const {
    std::vector<bool> out;
    for (const char* ring : {"/Rings/Ring0", "/Rings/Ring1", "/Rings/Ring2"})
      out.push_back(exists(ring) && object(ring).activeSelf());
    return out;
  }
  // Shuts the mouth and puts the ring's origin on the shark's head, so the ring is taken by touch
  // and not by a bite. The single frame is one physics step of 0.02 s, in which the contact is
  // noticed.
  void collect(const std::string& path) {
    ontoHead(object(path));
    frames(1);
  }
  using Shown = std::vector<bool>;
};

TEST_F(RingChain, AChainOfThreeShowsOneRingAtATimeAndNothingAfterTheLast) {
  play(Mode::Hunting, 6, "pickups_scene.json");
  EXPECT_EQ(ringsShown(), (Shown{true, false, false}));
  EXPECT_TRUE(logged("Number==3"));
  EXPECT_TRUE(logged("Index==1"));
  EXPECT_TRUE(logged("Ring0"));

  collect("/Rings/Ring0");
  EXPECT_EQ(Constant::currentRingCount, 1);
  EXPECT_EQ(plays("ringCollectSound"), 1u);
  EXPECT_EQ(copies("CoinEffect"), 1u);
  EXPECT_FALSE(component<eng::BoxCollider>("/Rings/Ring0").isEnabled());
  EXPECT_FALSE(component<eng::MeshRenderer>("/Rings/Ring0").isEnabled());
  for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(object("/Rings/Ring0").child(i)->activeSelf()) << "child " << i;
  EXPECT_EQ(ringsShown(), (Shown{true, true, false})) << "the collected ring is hidden, not yet removed";
  // 0.9 s is 45 frames and the 0.2 s below adds 10, so the two checks bracket the removal at 1 s.
  seconds(0.9);
  EXPECT_TRUE(exists("/Rings/Ring0"));
  seconds(0.2);
  EXPECT_FALSE(exists("/Rings/Ring0")) << "removed 1 s after";

  collect("/Rings/Ring1");
  // Ring0 is gone by now and reads false, while Ring1 is collected but still active for its last
  // second.
  EXPECT_EQ(ringsShown(), (Shown{false, true, true}));
  collect("/Rings/Ring2");
  EXPECT_EQ(Constant::currentRingCount, 3);
  EXPECT_EQ(component<RingCalaculate>("/RingChain").index, 3) << "nothing left to show";
  // A further call at the end of the chain must leave the index at 3.
  component<RingCalaculate>("/RingChain").OnNextChildActive();
  EXPECT_EQ(component<RingCalaculate>("/RingChain").index, 3);
}

TEST_F(RingChain, InFunModeARingIsCountedAndRemovedButShowsNoFurtherRing) {
  play(Mode::Fun, 3, "pickups_scene.json");
  collect("/LooseRing");
  EXPECT_EQ(Constant::currentRingCount, 1);
  EXPECT_EQ(ringsShown(), (Shown{true, false, false}));
  seconds(1.1);
  EXPECT_FALSE(exists("/LooseRing"));
}

TEST_F(RingChain, APreyEatenInHuntingLevelFiveShowsTheNextRingEvenIfTheShownOneWasNotCollected) {
  play(Mode::Hunting, 5, "prey_scene.json");
  collect("/Rings/Ring0");
  ASSERT_EQ(ringsShown(), (Shown{true, true, false}));
  // Ring1 is shown but untouched here, so only the bite can bring up Ring2.
  intoMouth(object("/Man"));
  frames(1);
  EXPECT_EQ(Constant::currentHumanKill, 1);
  EXPECT_EQ(ringsShown(), (Shown{true, true, true}));
  EXPECT_EQ(Constant::currentRingCount, 1) << "showing a ring does not count it";
}

TEST_F(RingChain, AChainLongerThanItsRingListNeverReadsPastTheList) {
  play(Mode::Hunting, 6, "pickups_scene.json");
  RingCalaculate& chain = component<RingCalaculate>("/RingChain");
  chain.totalChild = 5;  // as a scene may say before start-up corrects it
  // With three rings listed and a total of 5, a bound taken from the total would let the index run
  // on to 5. Six calls go past both numbers.
  for (int i = 0; i < 6; ++i) chain.OnNextChildActive();
  EXPECT_EQ(chain.index, 3);
  EXPECT_EQ(ringsShown(), (Shown{true, true, true}));
}

}  // namespace
}  // namespace preytest
