/*
 * Drives CameraFadeNew through its static calls in a headless engine and checks what the null
 * renderer recorded. The fixture loads a scene with a fader on /Main Camera and steps one frame,
 * so the fader is enabled and has drawn before a test begins. Tests then set a coverage or start a
 * fade, advance 0.02 s frames and read back the coverage, the drawn quads, the material or a
 * callback count. The static calls act on the current instance, so the tests that disable a fade
 * or add a second one also watch Instance().
 */
#include <variant>

#include "StateFixture.h"
#include "state/CameraFadeNew.h"

namespace {

class CameraFadeNewTest : public StateFixture {
 protected:
  void SetUp() override {
    StateFixture::SetUp();
    load("camera_fade.json");
    frames(1);
  }
  CameraFadeNew& fade() { return component<CameraFadeNew>("/Main Camera"); }
  // The quads the last frame drew over the camera's picture.
  std::vector<eng::ScreenQuad> quads() const {
    std::vector<eng::ScreenQuad> out;
    // A frame holds several kinds of draw command in one variant; get_if gives null for the
    // others, so only quads are kept, in draw order.
    for (const auto& c : renderer_->lastFrame())
      if (const auto* q = std::get_if<eng::QuadDraw>(&c)) out.push_back(q->quad);
    return out;
  }
  // Frames until the coverage reaches `target`.
  int framesUntil(float target, int limit = 1000) {
    int n = 0;
    // The exact float comparison is deliberate: the tests wait only for 0 or 1, and a fade must
    // land on those precisely. One that stopped just short would run into the limit and fail the
    // caller's checks.
    while (CameraFadeNew::Alpha() != target && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }
};

TEST_F(CameraFadeNewTest, TheEnabledFadeDrawsOneQuadEveryFrameEvenWhenClear) {
  ASSERT_EQ(CameraFadeNew::Instance(), &fade());
  auto drawn = quads();
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].color, (eng::Color{0, 0, 0, 0}));
  EXPECT_EQ(drawn[0].min, eng::Vec2(0, 0));
  EXPECT_EQ(drawn[0].max, eng::Vec2(1, 1));

  CameraFadeNew::Alpha(0.25f);
  frames(1);
  ASSERT_EQ(quads().size(), 1u);
  EXPECT_EQ(quads()[0].color.a, 0.25f);

  // Once the only fade is disabled there is no instance: the static getters fall back to 0 and
  // clear, and the static setters must leave the component's own 0.25 alone.
  fade().setEnabled(false);
  frames(1);
  EXPECT_TRUE(quads().empty());
  EXPECT_EQ(CameraFadeNew::Instance(), nullptr);
  EXPECT_EQ(CameraFadeNew::Alpha(), 0.f);
  EXPECT_EQ(CameraFadeNew::Color(), eng::Color::clear);
  CameraFadeNew::Alpha(0.5f);  // nothing to write to
  CameraFadeNew::In(1, true, false);
  EXPECT_EQ(fade().alpha, 0.25f);
}

TEST_F(CameraFadeNewTest, FadesTakeTheirDurationFromWhereTheyStart) {
  enum Kind { In, Out };
  struct Case {
    const char* what;
    float from;
    Kind kind;
    float duration;
    bool restart;
    bool fixedDuration;
    float firstAlpha;  // right after the call
    int frames;        // 0.02 s each, until the end value
  };
  // Without fixedDuration the duration covers the full range, so 1 s from 0.5 needs 0.5 s, or 25
  // frames. With it, the full-range time becomes 1 / 0.5 = 2 s, so the half that is left takes the
  // whole 1 s, or 50 frames.
  const Case cases[] = {
      {"In(1, false, true) from 0.5 stretches to 2 s for the half left", 0.5f, In, 1, false, true, 0.5f, 50},
      {"In(1, false, true) from 0 ends at once", 0, In, 1, false, true, 0, 0},
      {"Out(2, true, false) from 0.7 restarts from clear", 0.7f, Out, 2, true, false, 0, 100},
      {"Out(1, false, true) from 0.5 stretches the same way", 0.5f, Out, 1, false, true, 0.5f, 50},
      {"In(1, false, false) from 0.5 goes at the full-fade rate", 0.5f, In, 1, false, false, 0.5f, 25},
      {"a negative duration is an instant fade", 0.5f, Out, -1, false, false, 1, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CameraFadeNew::Alpha(c.from);
    int callbacks = 0;
    auto done = [&callbacks] { ++callbacks; };
    if (c.kind == In)
      CameraFadeNew::In(done, c.duration, c.restart, c.fixedDuration);
    else
      CameraFadeNew::Out(done, c.duration, c.restart, c.fixedDuration);
    const float end = c.kind == In ? 0.f : 1.f;
    // Cases with 0 frames are skipped here because they are already over: the coverage must be at
    // its end value and the callback made before the call returns.
    if (c.frames > 0) {
      EXPECT_FLOAT_EQ(CameraFadeNew::Alpha(), c.firstAlpha);
      EXPECT_EQ(callbacks, 0);
    }
    int n = framesUntil(end);
    // A fade may end one frame early, 49 instead of 50, but not late. For 0 frames the upper bound
    // alone forces n to be 0.
    EXPECT_GE(n, c.frames - 1);
    EXPECT_LE(n, c.frames);
    EXPECT_EQ(callbacks, 1);
    frames(5);
    EXPECT_EQ(CameraFadeNew::Alpha(), end);
    EXPECT_EQ(callbacks, 1);
  }
}

TEST_F(CameraFadeNewTest, OnlyARealChangeOfAlphaTouchesTheMaterial) {
  ASSERT_TRUE(fade().material);
  EXPECT_EQ(fade().materialColorID, FadeMaterial::propertyId("_Color"));
  const int before = fade().material->revision();
  // The revision goes up with each write to the material, so setting the coverage it already has
  // must cost none, and the change to 0.4 exactly one.
  CameraFadeNew::Alpha(0);
  EXPECT_EQ(fade().material->revision(), before);

  CameraFadeNew::Alpha(0.4f);
  EXPECT_EQ(fade().material->revision(), before + 1);
  EXPECT_EQ(fade().material->color(), (eng::Color{0, 0, 0, 0.4f}));

  CameraFadeNew::Color(eng::Color{1, 0.5f, 0.25f, 1});
  EXPECT_EQ(CameraFadeNew::Color(), (eng::Color{1, 0.5f, 0.25f, 0.4f})) << "the colour keeps the coverage";
  EXPECT_EQ(fade().material->color(), (eng::Color{1, 0.5f, 0.25f, 0.4f}));

  CameraFadeNew::Alpha(3);
  EXPECT_EQ(CameraFadeNew::Alpha(), 1.f);
  EXPECT_EQ(fade().color.a, 1.f);
}

TEST_F(CameraFadeNewTest, AFadeOutStartedMidFadeInCarriesOnFromThatCoverage) {
  int fadeInDone = 0;
  int fadeOutDone = 0;
  CameraFadeNew::In([&] { ++fadeInDone; }, 1, true, false);
  // 20 frames are 0.4 s of a 1 s fade from 1, which leaves about 0.6; the tolerance allows for one
  // step of 0.02 either way.
  frames(20);
  const float reached = CameraFadeNew::Alpha();
  EXPECT_NEAR(reached, 0.6f, 0.021f);
  CameraFadeNew::Out([&] { ++fadeOutDone; }, 1, false, false);
  EXPECT_FLOAT_EQ(CameraFadeNew::Alpha(), reached);
  frames(5);
  EXPECT_GT(CameraFadeNew::Alpha(), reached);
  framesUntil(1);
  // 60 frames are 1.2 s, longer than either fade, so a fade-in still running would have called
  // back or pulled the coverage off 1 by now.
  frames(60);
  EXPECT_EQ(CameraFadeNew::Alpha(), 1.f);
  EXPECT_EQ(fadeInDone, 0) << "the stopped fade never calls back";
  EXPECT_EQ(fadeOutDone, 1);
}

TEST_F(CameraFadeNewTest, AFadeStandsStillWhileTheTimeScaleIsZero) {
  CameraFadeNew::Out(1, false, false);
  frames(10);
  const float reached = CameraFadeNew::Alpha();
  engine_->time().setTimeScale(0);
  frames(1);
  // Sampled one frame after the pause, because that frame may still move the coverage by a step;
  // from here on nothing may change.
  const float held = CameraFadeNew::Alpha();
  frames(40);
  EXPECT_EQ(CameraFadeNew::Alpha(), held);
  EXPECT_NEAR(held, reached, 0.021f);
  engine_->time().setTimeScale(1);
  frames(5);
  EXPECT_GT(CameraFadeNew::Alpha(), held);
}

TEST_F(CameraFadeNewTest, ASceneColourAndCoverageAgreeFromTheStart) {
  auto& camera = engine_->createObject("Overlay");
  // The object stays inactive while its fields are set, so the component is first enabled with a
  // colour alpha of 1 and a coverage of 0.3 in place. The coverage wins.
  camera.setActive(false);
  camera.addComponent<eng::Camera>();
  auto* second = camera.addComponent<CameraFadeNew>();
  second->color = {1, 1, 1, 1};
  second->alpha = 0.3f;
  camera.setActive(true);
  EXPECT_EQ(CameraFadeNew::Instance(), second) << "the last one enabled draws and fades";
  EXPECT_EQ(CameraFadeNew::Color(), (eng::Color{1, 1, 1, 0.3f}));
  fade().setEnabled(false);
  EXPECT_EQ(CameraFadeNew::Instance(), second) << "disabling another fade leaves this one in place";
}

}  // namespace
