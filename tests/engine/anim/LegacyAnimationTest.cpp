/*
 * Plays, fades and stops clips on a LegacyAnimation and reads the result from the panel's x
 * position, which the clips drive. Each clip has an AnimationState holding its time, speed, weight
 * and wrap mode; play() and crossFade() start from that time, and frames() advances it and writes
 * the pose. A frame is 0.02 s, so the expected positions follow from the number of frames.
 */
#include "AnimFixture.h"

using namespace eng;
using animtest::AnimFixture;
using animtest::holdX;
using animtest::rampX;
using nlohmann::json;

namespace {

struct LegacyAnimationTest : AnimFixture {
  GameObject& panel = engine.createObject("Panel");
  // The ramps go from 0 to 10 in 1 s, so x is ten times the clip time. Left and Right are
  // constant, which makes a blend's weights readable from x.
  LegacyAnimation& anim =
      addLegacy(panel, json::array({rampX("SlideIn", 0, 10, 1), holdX("Left", -5), holdX("Right", 5),
                                    rampX("Spin", 0, 10, 1, "loop"), rampX("Hold", 0, 10, 1, "clampForever")}));
  float x() const { return panel.transform().localPosition().x; }
};

TEST_F(LegacyAnimationTest, StatesFollowTheClipListAndUnknownNamesFindNothing) {
  ASSERT_EQ(anim.states().size(), 5u);
  EXPECT_EQ(anim.states()[0].name(), "SlideIn");
  EXPECT_EQ(anim.lastState()->name(), "Hold");
  EXPECT_EQ(anim.state("Nope"), nullptr);
  EXPECT_FALSE(anim.play("Nope"));
  EXPECT_EQ(linesWith("no clip named 'Nope' to play"), 1u);
  EXPECT_FALSE(anim.isPlaying());
}

TEST_F(LegacyAnimationTest, OnceClipStopsOnItsEndPoseAndRewinds) {
  ASSERT_TRUE(anim.play("SlideIn"));
  frames(25);
  EXPECT_NEAR(x(), 5, 1e-4f);
  EXPECT_NEAR(anim.state("SlideIn")->normalizedTime(), 0.5f, 1e-5f);
  // 55 frames in all, 1.1 s, so the clip has passed its end.
  frames(30);
  EXPECT_FALSE(anim.isPlaying("SlideIn"));
  EXPECT_EQ(anim.state("SlideIn")->time(), 0);
  // Rewinding resets only the state's time; the object keeps the end pose.
  EXPECT_EQ(x(), 10);
}

TEST_F(LegacyAnimationTest, PlayingAgainDoesNotRewind) {
  anim.play("SlideIn");
  frames(10);
  // Time stays at 0.2 after ten frames, and the next frame continues to 0.22.
  anim.play("SlideIn");
  EXPECT_NEAR(anim.state("SlideIn")->time(), 0.2, 1e-9);
  frames(1);
  EXPECT_NEAR(anim.state("SlideIn")->time(), 0.22, 1e-9);
}

TEST_F(LegacyAnimationTest, PlayStopsAndRewindsTheOthers) {
  anim.play("Spin");
  frames(10);
  anim.play("Left");
  EXPECT_FALSE(anim.isPlaying("Spin"));
  EXPECT_EQ(anim.state("Spin")->time(), 0);
  EXPECT_TRUE(anim.isPlaying("Left"));
}

TEST_F(LegacyAnimationTest, PlayStartsFromTheStateTime) {
  anim.state("SlideIn")->setNormalizedTime(0.5f);
  anim.play("SlideIn");
  frames(1);
  // 0.5 plus one step is 0.52 s, hence 5.2.
  EXPECT_NEAR(x(), 5.2f, 1e-4f);
}

TEST_F(LegacyAnimationTest, BackwardsFromTheEndIsTheReverseSlide) {
  AnimationState& slide = *anim.state("SlideIn");
  slide.speed = -1;
  // Without this the clip would start at 0, already at its end when played backwards. From 1 the
  // first step gives 0.98, hence 9.8.
  slide.setTime(slide.length());
  ASSERT_TRUE(anim.play("SlideIn"));
  frames(1);
  EXPECT_NEAR(x(), 9.8f, 1e-4f);
  frames(25);
  EXPECT_NEAR(x(), 4.8f, 1e-4f);
  frames(30);
  EXPECT_FALSE(anim.isPlaying());
  EXPECT_EQ(x(), 0);
}

TEST_F(LegacyAnimationTest, WrapModesAtTheEnd) {
  struct Case {
    const char* clip;
    bool stillPlaying;
    float x;  // after 1.3 s
  };
  // After 1.3 s SlideIn has stopped at 10, Spin has wrapped to 0.3 and shows 3, and Hold stays at
  // 10 but still counts as playing.
  for (const auto& c : std::vector<Case>{{"SlideIn", false, 10}, {"Spin", true, 3}, {"Hold", true, 10}}) {
    // Moves the panel away from the previous case's pose, so a clip that wrote nothing could not
    // pass on an old 10.
    panel.transform().setLocalPosition(Vec3(0));
    anim.stop();
    anim.play(c.clip);
    frames(65);
    EXPECT_EQ(anim.isPlaying(c.clip), c.stillPlaying) << c.clip;
    EXPECT_NEAR(x(), c.x, 1e-3f) << c.clip;
  }
  // Hold keeps the end pose while its time runs on, so normalized time goes above 1.
  EXPECT_NEAR(anim.state("Hold")->normalizedTime(), 1.3f, 1e-5f);
}

TEST_F(LegacyAnimationTest, WrapModeCanBeChangedPerState) {
  anim.state("SlideIn")->wrapMode = WrapMode::Loop;
  anim.play("SlideIn");
  frames(65);
  EXPECT_TRUE(anim.isPlaying("SlideIn"));
  EXPECT_NEAR(x(), 3, 1e-3f);
}

TEST_F(LegacyAnimationTest, CrossFadeBlendsThenStopsTheOthers) {
  anim.play("Left");
  frames(1);
  ASSERT_EQ(x(), -5);
  ASSERT_TRUE(anim.crossFade("Right", 0.2f));
  frames(5);  // 0.1 s of 0.2
  EXPECT_NEAR(anim.state("Right")->weight(), 0.5f, 1e-4f);
  // Equal weights on -5 and 5 cancel out.
  EXPECT_NEAR(x(), 0, 1e-3f);
  EXPECT_TRUE(anim.isPlaying("Left"));
  // 0.22 s in total, past the end of the fade, so Left has been stopped.
  frames(6);
  EXPECT_FALSE(anim.isPlaying("Left"));
  EXPECT_TRUE(anim.isPlaying("Right"));
  EXPECT_NEAR(x(), 5, 1e-4f);
}

TEST_F(LegacyAnimationTest, FadeInFromNothingStartsWhereTheObjectIs) {
  ASSERT_TRUE(anim.crossFade("Right", 0.2f));
  frames(1);  // weight 0.1 of the clip's 5, the rest is the current 0
  EXPECT_NEAR(x(), 0.5f, 1e-4f);
  // The blend starts from the position left by the previous frame, not from the original one: 0.5
  // + 0.2 * (5 - 0.5) = 1.4.
  frames(1);  // weight 0.2: from 0.5 a fifth of the way to 5
  EXPECT_NEAR(x(), 1.4f, 1e-4f);
  frames(9);
  EXPECT_NEAR(x(), 5, 1e-4f);
}

TEST_F(LegacyAnimationTest, CrossFadeToThePlayingClipKeepsItsPlace) {
  anim.crossFade("Spin", 0.2f);
  frames(10);
  for (int i = 0; i < 10; ++i) {
    anim.crossFade("Spin", 0.2f);  // a held key asks again every frame
    frames(1);
  }
  // 20 frames of 0.02 s: repeated requests restart neither the time nor the fade.
  EXPECT_NEAR(anim.state("Spin")->time(), 0.4, 1e-9);
  EXPECT_EQ(anim.state("Spin")->weight(), 1.f);
}

TEST_F(LegacyAnimationTest, CrossFadeDefaultsToThreeTenthsOfASecond) {
  anim.play("Left");
  anim.crossFade("Right");
  frames(15);
  EXPECT_NEAR(anim.state("Right")->weight(), 1.f, 1e-4f);
  // The weight is full after 0.3 s, but Left is checked one frame later, once the finished fade
  // has stopped it.
  frames(1);
  EXPECT_FALSE(anim.isPlaying("Left"));
}

TEST_F(LegacyAnimationTest, DeactivationCancelsAPlayFromThatFrame) {
  anim.play("Spin");
  // No frame runs between play() and this call, so the start itself must be cancelled and not come
  // back on reactivation.
  panel.setActive(false);
  frames(2);
  panel.setActive(true);
  frames(2);
  EXPECT_FALSE(anim.isPlaying());
}

TEST_F(LegacyAnimationTest, PlayOnAnInactiveObjectIsRefused) {
  panel.setActive(false);
  EXPECT_FALSE(anim.play("Spin"));
  EXPECT_EQ(linesWith("is inactive: 'Spin' was not started"), 1u);
}

TEST_F(LegacyAnimationTest, DefaultClipPlaysWhenEnabled) {
  GameObject& other = engine.createObject("Other");
  auto* a = other.addComponent<LegacyAnimation>();
  // Disabled while it is set up, because the default clip starts on enabling and needs both the
  // list and the name by then.
  a->setEnabled(false);
  a->clips = animtest::readAs<ClipList>(json::array({holdX("Idle", 7, 1, "loop")}));
  a->clip = "Idle";
  a->setEnabled(true);
  // Checked before any frame: setEnabled(true) itself starts the clip.
  EXPECT_TRUE(a->isPlaying("Idle"));
  frames(1);
  EXPECT_EQ(other.transform().localPosition().x, 7);
}

}  // namespace
