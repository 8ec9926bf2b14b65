/*
 * Checks a script that pins its object's height and drops copies of a water ring at a marker at
 * regular intervals. The interval depends on the shark's forward input: a touch stick value passes
 * through SharkController into the script's waterRingSpawnFrequency, and a timer is compared with
 * that. Tests mount the scene, set the stick, run frames, then count the ring copies among the
 * scene's root objects.
 */
#include "RideCameraFixture.h"
#include "shark/SetYPostionScript.h"
#include "shark/SharkController.h"

namespace {

// The shark comes first, so the player sees its forward input of the same frame.
struct SetYPostionScriptTest : RideCameraTest {
  // The player starts at height 50, away from the 90 the script holds. The marker sits 1 behind
  // the player and is turned by 45 degrees, so both its offset and its rotation can be told apart
  // from the player's own.
  void mountPlayer(bool withShark = true) {
    mount(std::string("[") +
          (withShark ? R"({ "name": "Shark", "components": [ { "type": "SharkController" } ] },)" : "") +
          R"({ "name": "Player", "position": [3, 50, 4], "components": [
                { "type": "SetYPostionScript", "fields": { "waterRingEffect": "/WaterRing", "particlePos": "/Player/RingSpot" } } ],
              "children": [ { "name": "RingSpot", "position": [0, 0, -1], "rotation": [0, 45, 0] } ] },
            { "name": "WaterRing" }
          ])");
  }
  void stick(float vertical) { input->setAxis(eng::AxisSource::Touch, "Vertical", vertical); }
  // Copies are recognised by the "(Clone)" suffix, which leaves the template itself out of the
  // count.
  std::vector<eng::GameObject*> rings() {
    std::vector<eng::GameObject*> out;
    for (const auto& root : engine.activeScene()->roots())
      if (root->name() == "WaterRing(Clone)") out.push_back(root.get());
    return out;
  }
  SetYPostionScript& script() { return get<SetYPostionScript>("Player"); }
};

TEST_F(SetYPostionScriptTest, HoldsTheLocalHeightAndKeepsXAndZ) {
  mountPlayer();
  frames();
  EXPECT_TRUE(nearVec(position("Player"), {3, 90, 4}));
  object("Player").transform().setPosition({-2, 70, 8});
  frames();
  EXPECT_TRUE(nearVec(position("Player"), {-2, 90, 8}));
}

TEST_F(SetYPostionScriptTest, RingFrequencyFollowsTheSharksForwardInput) {
  // Resting and pulling back share the slow interval, and any forward push tried here gives the
  // fast one. In 100 frames that makes 100 / 40 = 2 rings or 100 / 8 = 12, rounded down.
  struct Case {
    float stick;
    float frequency;
    size_t ringsIn2s;
  };
  // 0.8 s is 40 frames, 0.15 s rounds up to 8 frames of 0.02 s.
  for (Case c : {Case{0, 0.8f, 2}, Case{-1, 0.8f, 2}, Case{0.5f, 0.15f, 12}, Case{1, 0.15f, 12}}) {
    SCOPED_TRACE(c.stick);
    mountPlayer();
    stick(c.stick);
    frames(100);
    EXPECT_FLOAT_EQ(script().waterRingSpawnFrequency, c.frequency);
    EXPECT_EQ(rings().size(), c.ringsIn2s);
  }
}

TEST_F(SetYPostionScriptTest, SwitchingToForwardWithTimeAccumulatedSpawnsAtOnce) {
  mountPlayer();
  // 15 frames collect 0.3 s, short of the slow 0.8 s but already past the fast 0.15 s. Changing
  // the interval keeps the time collected, so the very next frame spawns one ring and sets the
  // timer back to 0.
  frames(15);
  EXPECT_NEAR(script().timer, 0.3f, 1e-4);
  EXPECT_TRUE(rings().empty());
  stick(1);
  frames();
  EXPECT_EQ(rings().size(), 1u);
  EXPECT_FLOAT_EQ(script().timer, 0);
}

TEST_F(SetYPostionScriptTest, RingsAppearAtTheMarkerAndStay) {
  mountPlayer();
  frames(1);
  // Turning the player by 90 degrees swings the marker from 1 behind on Z to 1 behind on X: 3 - 1
  // = 2. The ring takes the marker's world rotation, 90 + 45 = 135.
  object("Player").transform().setEulerAngles({0, 90, 0});
  frames(100);
  auto made = rings();
  ASSERT_EQ(made.size(), 2u);
  for (eng::GameObject* ring : made) {
    EXPECT_TRUE(nearVec(ring->transform().position(), {2, 90, 4}));
    EXPECT_TRUE(nearVec(ring->transform().eulerAngles(), {0, 135, 0}, 1e-3f));
  }
}

TEST_F(SetYPostionScriptTest, WithoutASharkTheLastFrequencyIsKept) {
  mountPlayer(false);
  frames(100);
  EXPECT_FLOAT_EQ(script().waterRingSpawnFrequency, 0.8f);
  EXPECT_EQ(rings().size(), 2u);

  // Mounted again with a shark to reach the fast interval first. Once that shark is gone, a
  // resting stick no longer slows the rings, because the interval is updated from a shark and not
  // from the stick itself.
  mountPlayer();
  stick(1);
  frames();
  ASSERT_FLOAT_EQ(script().waterRingSpawnFrequency, 0.15f);
  engine.destroy(object("Shark"));
  stick(0);
  frames(3);
  EXPECT_FLOAT_EQ(script().waterRingSpawnFrequency, 0.15f);
}

TEST_F(SetYPostionScriptTest, AMissingRingTemplateOnlySkipsTheCopy) {
  mount(R"([ { "name": "Player", "components": [ { "type": "SetYPostionScript" } ] } ])");
  // The slow interval is reached at about frame 40. The timer has to start over even though there
  // is nothing to copy, and the scene must still hold just the player.
  frames(41);
  EXPECT_LT(get<SetYPostionScript>("Player").timer, 0.8f);
  EXPECT_EQ(engine.activeScene()->roots().size(), 1u);
}

}  // namespace
