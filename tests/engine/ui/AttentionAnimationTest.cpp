/*
 * Checks a component that swells an object's scale in pulses, by stepping frames and reading the
 * transform. Game time is stopped throughout, so the movement can come from real time alone.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/ui/AttentionAnimation.h"

using namespace eng;

namespace {

struct AttentionAnimationTest : uitest::UiFixture {};

TEST_F(AttentionAnimationTest, PulsesOnRealTimeAndRestoresTheScaleWhenDisabled) {
  mount(R"({"objects": [{"name": "Canvas", "children": [
    {"name": "Claim", "scale": [2, 2, 1], "components": [
      {"type": "AttentionAnimation", "enabled": false, "fields": {"amplitude": 0.2, "pulsesPerSecond": 1}}]}]}]})");
  engine.time().setTimeScale(0);  // a paused game still draws the eye
  auto& pulse = get<AttentionAnimation>("/Canvas/Claim");
  Transform& t = object("/Canvas/Claim").transform();
  frames(5);
  EXPECT_FLOAT_EQ(t.localScale().x, 2);

  pulse.setEnabled(true);
  // At one pulse per second, 25 frames make half a second, 0.02 s each. The factor is then 1 +
  // 0.2, taking x from 2 to 2.4.
  frames(25);  // half a pulse: the widest point
  EXPECT_NEAR(t.localScale().x, 2 * 1.2f, 1e-4f);
  EXPECT_NEAR(t.localScale().z, 1 * 1.2f, 1e-4f);
  frames(25);  // a whole pulse: back at rest
  EXPECT_NEAR(t.localScale().x, 2, 1e-4f);
  frames(10);
  EXPECT_GT(t.localScale().x, 2.01f);

  pulse.setEnabled(false);
  // Disabled in mid-pulse, the scale returns at once, before another frame runs.
  EXPECT_FLOAT_EQ(t.localScale().x, 2);
  EXPECT_FLOAT_EQ(pulse.currentFactor(), 1);
  frames(10);
  EXPECT_FLOAT_EQ(t.localScale().x, 2);
}

}  // namespace
