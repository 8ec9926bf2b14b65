/*
 * Checks that a slider keeps its value inside its range, rounds it when asked to, and tells
 * listeners only when the value really changes. Code listeners collect the values they hear, while
 * calls bound in the scene text end up in a Recorder beside the slider. The last test covers a
 * binding that is refused when the scene is read.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/ui/Slider.h"

using namespace eng;

namespace {

struct SliderTest : uitest::UiFixture {
  Slider& slider() { return get<Slider>("/Canvas/Slider"); }
  void mountSlider(const std::string& fields) {
    // The parent is a plain object named Canvas without a Canvas component; it is there so that
    // the recorder has the path /Canvas/Log.
    mount(R"({"objects": [{"name": "Canvas", "children": [{"name": "Log", "components": [{"type": "Recorder"}]},
      {"name": "Slider", "components": [{"type": "Slider", "fields": )" +
          fields + "}]}]}]}");
  }
};

TEST_F(SliderTest, SetClampsRoundsAndNotifiesOnlyOnRealChange) {
  struct Case {
    float min, max;
    bool whole;
    float start, set;
    float expected;
    bool notified;
  };
  // The expected value is what remains after clamping and rounding, and that result is compared
  // with the old value. So 42.3 rounds to 42 and is no change from 42, while NAN leaves 0.25
  // untouched and unheard.
  const Case cases[] = {
      {0, 1, false, 0, 0.5f, 0.5f, true},
      {0, 1, false, 0.5f, 0.5f, 0.5f, false},  // same value
      {0, 1, false, 0, 2, 1, true},            // above the range
      {0, 1, false, 0, -1, 0, false},          // clamps onto the value it already has
      {0, 100, true, 0, 41.6f, 42, true},
      {0, 100, true, 42, 42.3f, 42, false},  // rounds onto the value it already has
      {10, 0, false, 5, 20, 10, true},       // range given the wrong way round
      {0, 1, false, 0.25f, NAN, 0.25f, false},
  };
  mountSlider("{}");
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.min << ".." << c.max << " set " << c.set);
    Slider& s = slider();
    // The same slider serves every case, so the range is set before the start value; otherwise the
    // limits left by the previous case could clamp it.
    s.setWholeNumbers(c.whole);
    s.setMinValue(c.min);
    s.setMaxValue(c.max);
    s.setValueWithoutNotify(c.start);
    std::vector<float> heard;
    // Added after the setup, because changing the range can itself notify.
    auto token = s.onValueChanged.addListener([&](float v) { heard.push_back(v); });
    s.setValue(c.set);
    EXPECT_FLOAT_EQ(s.value(), c.expected);
    EXPECT_EQ(heard, c.notified ? std::vector<float>{c.expected} : std::vector<float>{});
    // The listener refers to this round's vector, which is gone in the next round.
    s.onValueChanged.removeListener(token);
  }
}

TEST_F(SliderTest, QuietSetsAndRangeChanges) {
  mountSlider(R"({"minValue": 0, "maxValue": 100})");
  std::vector<float> heard;
  slider().onValueChanged.addListener([&](float v) { heard.push_back(v); });
  slider().setValueWithoutNotify(80);
  EXPECT_FLOAT_EQ(slider().value(), 80);
  EXPECT_FLOAT_EQ(slider().normalizedValue(), 0.8f);
  EXPECT_TRUE(heard.empty());
  slider().setMaxValue(50);  // the value must follow the range, and that is a real change
  EXPECT_EQ(heard, std::vector<float>{50});
  slider().setNormalizedValue(0.5f);
  // Half of the range 0 to 50.
  EXPECT_FLOAT_EQ(slider().value(), 25);
  // Both limits are now 50. The range has no width to divide by, and the normalized value is
  // defined as 0.
  slider().setMinValue(50);
  EXPECT_FLOAT_EQ(slider().normalizedValue(), 0);  // empty range
}

TEST_F(SliderTest, SceneValueIsClampedQuietlyAndSceneCallsGetTheValue) {
  mountSlider(R"({"minValue": 0, "maxValue": 100, "value": 150, "onValueChanged": [
    {"target": "/Canvas/Log", "component": "Recorder", "op": "Value"},
    {"target": "/Canvas/Log", "component": "Recorder", "op": "Value", "arg": 7},
    {"target": "/Canvas/Log", "component": "Recorder", "op": "Hit", "arg": "moved"}]})");
  // 150 is cut to the maximum while loading, and the empty list shows that no bound call ran for
  // it.
  EXPECT_FLOAT_EQ(slider().value(), 100);
  EXPECT_TRUE(get<uitest::Recorder>("/Canvas/Log").calls.empty());
  slider().setValue(20.5f);
  // The calls run in listed order. The one without "arg" receives the slider's value, while the
  // others receive the argument written in the scene.
  EXPECT_EQ(get<uitest::Recorder>("/Canvas/Log").calls,
            (std::vector<std::string>{"value " + std::to_string(20.5f), "value " + std::to_string(7.0f), "moved"}));
}

TEST_F(SliderTest, SceneCallWithoutAnArgumentNeedsAFloatOperation) {
  std::string error = scenes.error(engine, R"({"objects": [{"name": "Log", "components": [{"type": "Recorder"}]},
    {"name": "S", "components": [{"type": "Slider", "fields": {"onValueChanged": [
      {"target": "/Log", "component": "Recorder", "op": "Hit"}]}}]}]})");
  // The path counts from zero: the second object, its first component, the first call in the list.
  EXPECT_NE(error.find("/objects/1/components/0/fields/onValueChanged/0"), std::string::npos) << error;
  EXPECT_NE(error.find("Recorder.Hit takes string, not none"), std::string::npos) << error;
}

}  // namespace
