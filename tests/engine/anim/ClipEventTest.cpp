/*
 * Checks which clip events fire, and in what order, at two levels. The EventSweepTest cases call
 * eventsSwept() with explicit time ranges and compare the events it returns. The ClipEventTest
 * cases play clips through Animator or LegacyAnimation on an object whose EventProbe records the
 * calls it receives. Both rest on the same rule: a sweep takes the event at its start and leaves
 * the one at its end to the next sweep, unless the clip stops there.
 */
#include "AnimFixture.h"
#include "engine/anim/EventSweep.h"

using namespace eng;
using animtest::AnimFixture;
using animtest::EventProbe;
using animtest::holdX;
using animtest::kDt;
using animtest::readAs;
using nlohmann::json;

namespace {

// Works on its own copy of the clip and replaces any events in it. Each event calls Mark with its
// label, which the probe records as, for example, "Mark 0.2".
json withEvents(json clip, const std::vector<std::pair<float, std::string>>& events) {
  clip["events"] = json::array();
  for (const auto& [t, label] : events) clip["events"].push_back({{"time", t}, {"op", "Mark"}, {"arg", label}});
  return clip;
}

std::vector<std::string> labels(const std::vector<const ClipEvent*>& events) {
  std::vector<std::string> out;
  // std::get throws if the argument is not a string, so this suits only events like those made by
  // withEvents.
  for (const auto* e : events) out.push_back(std::get<std::string>(e->arg.value));
  return out;
}

TEST(EventSweepTest, HalfOpenIntervalInBothDirections) {
  const Clip clip = readAs<Clip>(withEvents(holdX("C", 0, 1), {{0, "0"}, {0.5f, "0.5"}, {1, "1"}}));
  struct Case {
    double from, to;
    bool closed;
    std::vector<std::string> expected;
  };
  // Neighbouring rows share a boundary: 0 to 0.5 leaves out the event at 0.5 and 0.5 to 0.52 takes
  // it, so it is neither lost nor repeated. An empty range yields nothing.
  const std::vector<Case> cases = {
      {0, 0.5, false, {"0"}},  // start taken, end left for the next sweep
      {0.5, 0.52, false, {"0.5"}},
      {0.52, 1.0, false, {}},
      {1.0, 1.02, false, {"1"}},       // past the end of a clip that holds its last pose
      {0.5, 1.0, true, {"0.5", "1"}},  // the last sweep of a clip that stops at its end
      {1.0, 0.5, false, {"1"}},        // backwards: (to, from]
      {0.5, 0.48, false, {"0.5"}},
      {0.5, 0.0, true, {"0.5", "0"}},  // stopping at 0 going backwards, in the order passed
      {0.3, 0.3, false, {}},
  };
  for (const auto& c : cases)
    EXPECT_EQ(labels(eventsSwept(clip, WrapMode::Once, c.from, c.to, c.closed)), c.expected)
        << c.from << " -> " << c.to;
}

TEST(EventSweepTest, LoopingClipFiresEachCycle) {
  const Clip clip = readAs<Clip>(withEvents(holdX("C", 0, 1, "loop"), {{0.25f, "a"}, {0.75f, "b"}}));
  // Event times repeat in each cycle: 0.25, 0.75, 1.25, 1.75 and 2.25 lie in the range, hence five
  // events.
  EXPECT_EQ(labels(eventsSwept(clip, WrapMode::Loop, 0.2, 2.3, false)),
            (std::vector<std::string>{"a", "b", "a", "b", "a"}));
  // Backwards through zero into earlier cycles: 0.25, then -0.25 (b), then -0.75 (a).
  EXPECT_EQ(labels(eventsSwept(clip, WrapMode::Loop, 0.3, -0.8, false)), (std::vector<std::string>{"a", "b", "a"}));
  // Without looping the same sweep passes each event at most once.
  EXPECT_EQ(labels(eventsSwept(clip, WrapMode::Once, 0.2, 2.3, false)), (std::vector<std::string>{"a", "b"}));
}

TEST(EventSweepTest, AShortLoopSweptOverALongStepRaisesABoundedBurstInOrder) {
  Clip clip;
  clip.name = "Flicker";
  clip.length = Clip::kMinLength;
  clip.wrap = WrapMode::Loop;
  clip.events = {ClipEvent{}, ClipEvent{}};
  clip.events[1].time = Clip::kMinLength / 2;
  // A step of 1e6 over the shortest allowed loop covers a huge number of cycles, so the result is
  // cut off at kMaxSweptEvents.
  auto swept = eventsSwept(clip, WrapMode::Loop, 0, 1e6, false);
  ASSERT_EQ(swept.size(), kMaxSweptEvents);
  // The result points into clip.events, so comparing addresses identifies the event, and the clip
  // must outlive the list.
  for (size_t i = 0; i < swept.size(); ++i) EXPECT_EQ(swept[i], &clip.events[i % 2]) << i;
}

TEST(EventSweepTest, ConsecutiveFramesFireABoundaryEventOnce) {
  const Clip clip = readAs<Clip>(withEvents(holdX("C", 0, 1), {{0.1f, "x"}}));
  int fired = 0;
  double t = 0;
  for (int i = 0; i < 20; ++i) {
    double next = t + 0.02;
    fired += static_cast<int>(eventsSwept(clip, WrapMode::Once, t, next, false).size());
    // The next range starts at exactly the double where this one ended, so rounding near 0.1
    // cannot give the event to both ranges or to neither.
    t = next;
  }
  EXPECT_EQ(fired, 1);
}

struct ClipEventTest : AnimFixture {
  GameObject& shark = engine.createObject("Shark");
  EventProbe& probe = *shark.addComponent<EventProbe>();
};

TEST_F(ClipEventTest, AttackClipOpensAndClosesTheWindowAsThePlayheadPasses) {
  json bite = holdX("Bite", 0, 0.5f);
  bite["events"] = {{{"time", 0}, {"op", "DoIdle"}},
                    {{"time", 0.1}, {"op", "AttackEvent"}},
                    {{"time", 0.3}, {"op", "DisableAttack"}}};
  Animator& anim = addAnimator(
      shark,
      {{"parameters", {{{"name", "isAttackingTrigger"}, {"type", "trigger"}}}},
       {"clips", {bite}},
       {"states", {{{"name", "Swim"}}, {{"name", "Attack"}, {"clip", "Bite"}}}},
       {"transitions",
        {{{"from", "Swim"}, {"to", "Attack"}, {"conditions", {{{"param", "isAttackingTrigger"}, {"mode", "if"}}}}},
         {{"from", "Attack"}, {"to", "Swim"}, {"exitTime", 1}}}}});
  // The clip lasts 0.5 s, so normalized time times 0.5 is the playhead in seconds.
  probe.playhead = [&] { return anim.currentNormalizedTime() * 0.5; };
  frames(3);
  EXPECT_TRUE(probe.calls.empty());
  anim.setTrigger("isAttackingTrigger");
  // 0.8 s is longer than the clip, so the exit transition back to Swim happens too.
  frames(40);

  ASSERT_EQ(probe.calls, (std::vector<std::string>{"DoIdle", "AttackEvent", "DisableAttack"}));
  // Example: the event at 0.1 may arrive with the playhead at 0.12, since 0.12 - 0.02 <= 0.1 <
  // 0.12. The 1e-9 absorbs rounding.
  const double times[] = {0, 0.1, 0.3};
  for (size_t i = 0; i < 3; ++i) {
    // Called in the frame whose sweep [playhead - dt, playhead) holds the event's time.
    EXPECT_LE(probe.playheads[i] - kDt, times[i] + 1e-9) << probe.calls[i];
    EXPECT_GT(probe.playheads[i], times[i]) << probe.calls[i];
  }
  EXPECT_TRUE(anim.isInState("Swim"));
}

TEST_F(ClipEventTest, LoopingStateRaisesItsEventEveryCycle) {
  json swim = holdX("Swim", 0, 0.5f, "loop");
  swim["events"] = {{{"time", 0.25}, {"op", "DoIdle"}}};
  addAnimator(shark, {{"clips", {swim}}, {"states", {{{"name", "Swim"}, {"clip", "Swim"}}}}});
  frames(100);  // 2 s: four cycles
  EXPECT_EQ(probe.calls.size(), 4u);
}

TEST_F(ClipEventTest, LegacyClipFiresItsEventsForwardsAndBackwards) {
  LegacyAnimation& anim = addLegacy(
      shark, json::array({withEvents(holdX("Slide", 0, 1), {{0, "0"}, {0.2f, "0.2"}, {0.8f, "0.8"}, {1, "1"}})}));
  ASSERT_TRUE(anim.play("Slide"));
  // 1.2 s runs past the end of the 1 s clip. The event at 1 still fires, because the final sweep
  // includes the end.
  frames(60);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Mark 0", "Mark 0.2", "Mark 0.8", "Mark 1"}));
  EXPECT_FALSE(anim.isPlaying());

  probe.calls.clear();
  AnimationState& s = *anim.lastState();
  s.speed = -1;
  // play() starts from the state's time, so a backwards run has to be placed at the end first.
  s.setTime(s.length());
  ASSERT_TRUE(anim.play("Slide"));
  frames(60);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Mark 1", "Mark 0.8", "Mark 0.2", "Mark 0"}));
  EXPECT_FALSE(anim.isPlaying());
}

TEST_F(ClipEventTest, EventWithoutReceiverIsAnError) {
  json clip = holdX("Swim", 0, 1);
  clip["events"] = {{{"time", 0.5}, {"op", "NoSuchOperation"}}};
  addLegacy(shark, json::array({clip})).play("Swim");
  frames(60);
  EXPECT_EQ(linesWith("AnimationEvent 'NoSuchOperation' on 'Shark' has no receiver"), 1u);
}

TEST_F(ClipEventTest, EventThatDeactivatesItsObjectDropsTheRestOfThatFrame) {
  json clip = holdX("Swim", 0, 1);
  // Both events share one time and so fall in the same sweep; Hide comes first and "late" must
  // then be dropped.
  clip["events"] = {{{"time", 0.1}, {"op", "Hide"}}, {{"time", 0.1}, {"op", "Mark"}, {"arg", "late"}}};
  Animator& anim = addAnimator(shark, {{"clips", {clip}}, {"states", {{{"name", "Swim"}, {"clip", "Swim"}}}}});
  frames(10);
  EXPECT_EQ(probe.calls, (std::vector<std::string>{"Hide"}));
  EXPECT_FALSE(shark.activeSelf());
  shark.setActive(true);
  frames(1);
  // Playback restarted from zero: one 0.02 s step of a 1 s clip.
  EXPECT_NEAR(anim.currentNormalizedTime(), 0.02f, 1e-5f);
}

}  // namespace
