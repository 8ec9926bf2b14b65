/*
 * Moves a camera across a surface at height 90 and checks the fog, bubbles, first child and trails
 * that depend on it. Set-up only clears the fog's alpha when the camera starts at or above the
 * surface; each frame then switches the effects and moves the alpha by a rate. Trails are switched
 * before the fog within a frame, so they follow the fog's state from the frame before. Tests of
 * the set-up read the alpha before running a frame.
 */
#include "RideCameraFixture.h"
#include "shark/FogControl.h"
#include "shark/UnderWaterFog.h"

namespace {

struct FogControlTest : RideCameraTest {
  // No frame runs here, so callers can still see the state left by set-up. `fogFields` is pasted
  // in front of a comma and must hold at least one field, without a trailing comma.
  void mountCamera(float height, const std::string& fogFields = R"("FadeSpeed": 10)",
                   const std::string& trails = R"(["/TrailL", "/TrailR"])", const char* bubbles = R"("/Bubbles")") {
    mount(R"([
      { "name": "Cam", "position": [0, )" +
          std::to_string(height) + R"(, 0], "components": [
        { "type": "Camera" },
        { "type": "UnderWaterFog", "enabled": false, "fields": { "fogColor": [0, 0.3, 0.4, 1], "height": 90 } },
        { "type": "FogControl", "fields": { )" +
          fogFields + R"(, "bubbleParticle": )" + bubbles + R"(, "trailArr": )" + trails + R"( } } ],
        "children": [ { "name": "FirstChild", "active": false }, { "name": "Second", "active": false } ] },
      { "name": "Bubbles", "active": false },
      { "name": "TrailL", "active": false },
      { "name": "TrailR", "active": false }
    ])");
  }
  UnderWaterFog& fog() { return get<UnderWaterFog>("Cam"); }
  float alpha() { return fog().fogColor.a; }
  void moveCamera(float height) { object("Cam").transform().setPosition({0, height, 0}); }
  // Fog enabled, bubbles shown, first child shown: the three always switch together.
  void expectUnderWater(bool under) {
    EXPECT_EQ(fog().isEnabled(), under);
    EXPECT_EQ(object("Bubbles").activeSelf(), under);
    EXPECT_EQ(object("Cam/FirstChild").activeSelf(), under);
    EXPECT_FALSE(object("Cam/Second").activeSelf()) << "only the first child belongs to the effect";
  }
  // True only when both trails match `on`; with one on and one off, both trails(true) and
  // trails(false) fail.
  bool trails(bool on) { return object("TrailL").activeSelf() == on && object("TrailR").activeSelf() == on; }
};

TEST_F(FogControlTest, AtExactlyTheSurfaceHeightSetUpSaysAboveButEachFrameSaysBelow) {
  // Set-up treats 90 itself as above the surface, while the frame test needs more than 90, so the
  // same height gives alpha 0 first and 1 a frame later.
  mountCamera(90);
  EXPECT_FLOAT_EQ(alpha(), 0) << "set-up on enable: at or above the surface";
  frames();
  expectUnderWater(true);
  EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(FogControlTest, SetUpLeavesTheColourAloneBelowTheSurface) {
  mountCamera(89.9f);
  // The scene's own alpha of 1 is still there, as no frame has run.
  EXPECT_FLOAT_EQ(alpha(), 1);
}

TEST_F(FogControlTest, SwitchesFullyInTheFrameTheCameraCrossesTheSurface) {
  mountCamera(95);
  frames(3);
  expectUnderWater(false);
  EXPECT_FLOAT_EQ(alpha(), 0);

  moveCamera(80);
  frames();
  expectUnderWater(true);
  EXPECT_FLOAT_EQ(alpha(), 1);

  moveCamera(90.01f);
  frames();
  expectUnderWater(false);
  EXPECT_FLOAT_EQ(alpha(), 0);
}

TEST_F(FogControlTest, ASmallFadeSpeedCapsTheRateAndTheFogFadesIn) {
  // The rate would be about 1 but is capped at 0.5. Each frame covers that share of the remaining
  // way to 1: 0 to 0.5, then 0.5 to 0.75. Going out, twice 0.5 is the whole way, so one frame
  // reaches 0.
  mountCamera(95, R"("FadeSpeed": 0.5)");
  frames();
  moveCamera(80);
  frames();
  EXPECT_FLOAT_EQ(get<FogControl>("Cam").Rate, 0.5f);
  EXPECT_FLOAT_EQ(alpha(), 0.5f);
  frames();
  EXPECT_FLOAT_EQ(alpha(), 0.75f);

  moveCamera(95);
  frames();
  EXPECT_FLOAT_EQ(alpha(), 0) << "fading out goes at twice the rate";
  expectUnderWater(false);
}

TEST_F(FogControlTest, TheRateGrowsByFrameTimeOverFadeSpeed) {
  mountCamera(80);
  frames(50);
  // The rate starts at 1 and 50 frames of 0.02 s add 1 s / 10, giving 1.1, well under the cap of
  // 10.
  EXPECT_NEAR(get<FogControl>("Cam").Rate, 1 + 50 * 0.02f / 10, 1e-5);
}

TEST_F(FogControlTest, TrailsFollowTheFogOneFrameLaterOnlyWhileTrailsAreActive) {
  mountCamera(80);
  // Only one trail is switched on, so the pair is uneven and a write to either one would show.
  object("TrailL").setActive(true);
  frames(3);
  EXPECT_TRUE(object("TrailL").activeSelf()) << "Constant::isTrailActive is false: untouched";
  EXPECT_FALSE(object("TrailR").activeSelf());

  Constant::isTrailActive = true;
  moveCamera(95);
  frames();
  EXPECT_TRUE(trails(true)) << "the fog was still on when the trails were switched";
  frames();
  EXPECT_TRUE(trails(false));
  moveCamera(80);
  frames();
  EXPECT_TRUE(trails(false));
  frames();
  EXPECT_TRUE(trails(true));
}

TEST_F(FogControlTest, ToleratesAShortTrailListAndNoBubbles) {
  // The list has one entry where the other tests have two, and the bubble reference is null; the
  // fog and the one listed trail must still switch on.
  mountCamera(80, R"("FadeSpeed": 10)", R"(["/TrailL"])", "null");
  Constant::isTrailActive = true;
  frames(2);
  EXPECT_TRUE(fog().isEnabled());
  EXPECT_TRUE(object("TrailL").activeSelf());
  EXPECT_FALSE(object("TrailR").activeSelf());
}

TEST_F(FogControlTest, TheRendererFindsTheFirstEnabledFogOnAnActiveObject) {
  mountCamera(80);
  EXPECT_EQ(UnderWaterFog::firstActive(engine), nullptr) << "disabled until the first frame";
  frames();
  EXPECT_EQ(UnderWaterFog::firstActive(engine), &fog());
  EXPECT_FLOAT_EQ(UnderWaterFog::firstActive(engine)->strength(), 1);
  // The fog was enabled by the frame before, so a null result now comes from the inactive object.
  object("Cam").setActive(false);
  EXPECT_EQ(UnderWaterFog::firstActive(engine), nullptr);
}

}  // namespace
