// Frames of small fixture scenes, drawn for real and checked at a few pixels.
#include "GlFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NavigationMarkers.h"

using namespace gltest;

namespace {

// Covers the picture of its camera with a colour after the camera rendered, as a fade does.
class FadeQuad : public eng::Component {
 public:
  static constexpr const char* kTypeName = "TestFadeQuad";
  static void describe(eng::TypeBuilder<FadeQuad>& b) { b.field("color", &FadeQuad::color); }
  eng::Color color = eng::Color::clear;
  void postRender() override { engine().system<eng::RenderSystem>()->drawScreenQuad(color); }
};

// A camera five units in front of the origin looking at it, lit straight along its view by a white
// sun, with no ambient light: a face turned to the camera shows its colour exactly.
std::string scene(const std::string& cameraFields, const std::string& more) {
  return R"({"objects": [
    {"name": "Cam", "position": [0, 0, -5], "components": [{"type": "Camera", "fields": )" +
         cameraFields + R"(},
                                                              {"type": "TestFadeQuad"}]},
    {"name": "Sun", "components": [{"type": "Light"}]})" +
         more + "]}";
}

const char* kRedBox = R"(,
    {"name": "Box", "components": [{"type": "MeshRenderer", "fields": {"primitive": "box", "color": [1, 0, 0]}}]})";

class RenderedFrameTest : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    if (IsSkipped()) return;
    engine().types().add<FadeQuad>();
    gl->look().ambientSky = gl->look().ambientGround = eng::Color::black;
  }
};

TEST_F(RenderedFrameTest, RedBoxOnAPlainBackground) {
  mount(scene(R"({"clearMode": "color", "clearColor": [0, 0, 1]})", kRedBox));
  auto img = frame();
  EXPECT_TRUE(near(img, 640, 360, {255, 0, 0}, 3));
  EXPECT_TRUE(near(img, 10, 10, {0, 0, 255}, 3));
  EXPECT_TRUE(near(img, 1270, 710, {0, 0, 255}, 3));
  // The unit box at 4.5 units fills about 69 pixels above and below the centre, not 90.
  EXPECT_TRUE(near(img, 640, 360 - 60, {255, 0, 0}, 3));
  EXPECT_TRUE(near(img, 640, 360 - 90, {0, 0, 255}, 3));
}

TEST_F(RenderedFrameTest, FacesTurnedToTheSunAreLitAndTheRestAreDark) {
  // Box turned 45 degrees: its two near faces show, left and right. The sun shines towards +X, so
  // only the left face (facing -X) is lit; the hidden back faces would show the opposite.
  mount(scene(R"({"clearMode": "color", "clearColor": [0, 0, 1]})", R"(,
    {"name": "Box", "rotation": [0, 45, 0], "components": [{"type": "MeshRenderer", "fields": {"primitive": "box", "color": [1, 0, 0]}}]})"));
  object("/Sun").transform().setEulerAngles({0, 90, 0});
  auto img = frame();
  EXPECT_TRUE(near(img, 640 - 40, 360, {180, 0, 0}, 6));
  EXPECT_TRUE(near(img, 640 + 40, 360, {0, 0, 0}, 3));
}

TEST_F(RenderedFrameTest, SeeThroughMeshesBlendOverWhatIsBehindThem) {
  mount(scene(R"({"clearMode": "color", "clearColor": [0, 0, 1]})", std::string(kRedBox) + R"(,
    {"name": "Glass", "position": [0, 0, -1.5], "components": [{"type": "MeshRenderer", "fields": {"primitive": "box", "color": [0, 1, 0, 0.5]}}]})"));
  auto img = frame();
  EXPECT_TRUE(near(img, 640, 360, {128, 128, 0}, 4)) << "half green over the red box";
  EXPECT_TRUE(near(img, 640, 360 - 90, {0, 128, 128}, 4)) << "half green over the background";
}

TEST_F(RenderedFrameTest, SkyRunsFromHorizonHazeToDeepBlueOverhead) {
  mount(scene(R"({"clearMode": "sky"})", ""));
  auto img = frame();
  const eng::Color& h = gl->look().skyHorizon;
  EXPECT_TRUE(near(img, 640, 361, {int(h.r * 255), int(h.g * 255), int(h.b * 255)}, 8));
  Rgb top = pixel(img, 640, 2);
  Rgb horizon = pixel(img, 640, 361);
  EXPECT_GT(top[2] - top[0], horizon[2] - horizon[0] + 40) << "the sky overhead is much bluer than at the horizon";
}

TEST_F(RenderedFrameTest, FadeQuadBlendsOverTheCamerasPicture) {
  mount(scene(R"({"clearMode": "color", "clearColor": [0, 0, 1]})", kRedBox));
  object("/Cam").getComponent<FadeQuad>()->color = {0, 0, 0, 0.5f};
  auto img = frame();
  EXPECT_TRUE(near(img, 640, 360, {128, 0, 0}, 3));
  EXPECT_TRUE(near(img, 10, 10, {0, 0, 128}, 3));
  object("/Cam").getComponent<FadeQuad>()->color = {0, 0, 0, 1};
  EXPECT_TRUE(near(frame(), 640, 360, {0, 0, 0}, 1));
}

TEST_F(RenderedFrameTest, UnderwaterFogTakesOverAtFullStrength) {
  mount(scene(R"({"clearMode": "sky"})", kRedBox));
  gl->look().water.enabled = true;  // the surface at 90 is far above the camera
  gl->effects().underwaterFog = true;
  gl->effects().fogColor = {0, 1, 0, 1};
  gl->effects().fogDensity = 20;
  auto img = frame();
  EXPECT_TRUE(near(img, 640, 360, {0, 255, 0}, 3)) << "the box is lost in the fog";
  EXPECT_TRUE(near(img, 640, 700, {0, 255, 0}, 3)) << "and so is the water all round";
  gl->effects().fogColor.a = 0;
  EXPECT_LT(pixel(frame(), 640, 360)[1], 100) << "at strength 0 the fog shows nothing";
}

TEST_F(RenderedFrameTest, CutSceneCameraTakesOverAndTheHiddenCameraIsNotDrawn) {
  mount(scene(R"({"clearMode": "color", "clearColor": [0, 0, 1]})", std::string(kRedBox) + R"(,
    {"name": "CutCam", "position": [0, 0, -5], "rotation": [0, 180, 0],
     "components": [{"type": "Camera", "fields": {"depth": 1, "clearMode": "color", "clearColor": [0, 1, 0]}}]})"));
  auto img = frame();
  EXPECT_TRUE(near(img, 640, 360, {0, 255, 0}, 3));
  EXPECT_EQ(gl->lastFrameStats().cameras, 1);
  object("/CutCam").setActive(false);
  EXPECT_TRUE(near(frame(), 640, 360, {255, 0, 0}, 3));
}

TEST_F(RenderedFrameTest, CamerasClearingOnlyDepthDrawOverTheOnesBefore) {
  // The second camera stands two units to the left, so it sees the box right of the centre.
  mount(scene(R"({"clearMode": "color", "clearColor": [0, 0, 1]})", std::string(kRedBox) + R"(,
    {"name": "Overlay", "position": [-2, 0, -5],
     "components": [{"type": "Camera", "fields": {"depth": 1, "clearMode": "depth"}}]})"));
  auto img = frame();
  EXPECT_EQ(gl->lastFrameStats().cameras, 2);
  EXPECT_TRUE(near(img, 640, 360, {255, 0, 0}, 3)) << "the first camera's picture stays";
  EXPECT_TRUE(near(img, 910, 360, {255, 0, 0}, 3)) << "the second one drew over it";
  EXPECT_TRUE(near(img, 10, 10, {0, 0, 255}, 3));
}

TEST_F(RenderedFrameTest, IdenticalPrimitivesShareOneDrawAndThoseOutOfViewAreCulled) {
  std::string more;
  for (int i = 0; i < 150; ++i) {
    float x = float(i % 15) * 0.4f - 2.8f, y = float(i / 15) * 0.3f - 1.4f;
    std::string color = x < 0 ? "[0, 1, 0]" : "[1, 0, 0]";
    more +=
        ",{\"name\": \"B\", \"position\": [" + std::to_string(x) + ", " + std::to_string(y) +
        ", 2], \"scale\": [0.3, 0.25, 0.3], \"components\": [{\"type\": \"MeshRenderer\", \"fields\": {\"color\": " +
        color + "}}]}";
    more += ",{\"name\": \"Behind\", \"position\": [0, 0, -20], \"components\": [{\"type\": \"MeshRenderer\"}]}";
  }
  mount(scene(R"({"clearMode": "color", "clearColor": [0, 0, 1]})", more));
  auto img = frame();
  const auto& stats = gl->lastFrameStats();
  EXPECT_EQ(stats.instances, 150u);
  EXPECT_EQ(stats.culled, 150u);
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_GT(pixel(img, 600, 360)[1], 200) << "each instance keeps its own colour";
  EXPECT_GT(pixel(img, 700, 360)[0], 200);
  // A mirrored box winds the other way and goes in a second call; it still shows its front faces.
  eng::GameObject& first = *engine().findByName("B");
  first.transform().setLocalScale({-0.3f, 0.25f, 0.3f});
  frame();
  EXPECT_EQ(gl->lastFrameStats().drawCalls, 2);
}

TEST_F(RenderedFrameTest, SeaSurfaceCoversTheViewBelowTheHorizon) {
  mount(scene(R"({"clearMode": "sky"})", ""));
  gl->look().water.enabled = true;
  object("/Cam").transform().setPosition({0, 95, 0});
  auto img = frame();
  Rgb sea = pixel(img, 640, 650);
  EXPECT_GT(sea[1], sea[0] + 40) << "blue-green water, not sky haze";
  EXPECT_GT(sea[2], sea[0] + 40);
  // From below, the surface is bright over a dark sea.
  object("/Cam").transform().setPosition({0, 80, 0});
  object("/Cam").transform().setEulerAngles({-60, 0, 0});
  Rgb up = pixel(frame(), 640, 360);
  object("/Cam").transform().setEulerAngles({60, 0, 0});
  Rgb down = pixel(frame(), 640, 360);
  EXPECT_GT(up[1], down[1] + 40);
}

// The player's body just under the surface, seen from above: the sea veils it lightly where it is the
// nearest thing, and in full where something else is in front of it or where it is not.
TEST_F(RenderedFrameTest, ABodyDrawnThroughWaterShowsUnderTheSurfaceWithALightVeil) {
  mount(scene(R"({"clearMode": "color", "clearColor": [0, 0, 0]})", R"(,
    {"name": "Body", "position": [0, 89, 0], "scale": [2, 0.5, 2],
     "components": [{"type": "MeshRenderer", "fields": {"primitive": "box", "color": [1, 0, 0]}}]},
    {"name": "Rock", "position": [0.8, 89, 0], "scale": [0.4, 0.7, 0.4],
     "components": [{"type": "MeshRenderer", "fields": {"primitive": "box", "color": [1, 0, 0]}}]})"));
  gl->look().water.enabled = true;
  object("/Cam").transform().setPosition({0, 95, 0});
  object("/Cam").transform().setEulerAngles({90, 0, 0});
  object("/Sun").transform().setEulerAngles({90, 0, 0});
  // How much redder than green: the water's own colour and glints lighten all channels.
  auto redness = [](Rgb c) { return c[0] - c[1]; };
  const Rgb veiled = pixel(frame(), 560, 360);
  auto& body = *object("/Body").getComponent<eng::MeshRenderer>();
  body.setThroughWater(true);
  const auto img = frame();
  const Rgb clear = pixel(img, 560, 360);
  EXPECT_GT(redness(clear), redness(veiled) + 60) << "the red shows through far more of the sea";
  const Rgb rock = pixel(img, 734, 360);
  EXPECT_LT(redness(rock), redness(clear) - 60) << "what lies in front of the body keeps the full sea over it";
}

TEST_F(RenderedFrameTest, ParticlesAndFloatingTextsDraw) {
  mount(scene(R"({"clearMode": "color", "clearColor": [0, 0, 0]})", R"(,
    {"name": "Spark", "components": [{"type": "ParticleSystem", "fields": {"burstCount": 1, "emissionRate": 0,
      "startSpeed": 0, "radius": 0, "startSize": 1, "startColor": [1, 1, 1], "endColor": [1, 1, 1], "looping": false}}]},
    {"name": "Label", "position": [0, 1.5, 0], "components": [{"type": "Text3D", "fields": {"text": "+50", "size": 0.6}}]})"));
  auto img = frame();
  EXPECT_TRUE(near(img, 640, 360, {255, 255, 255}, 8)) << "a soft round particle, solid at its centre";
  EXPECT_TRUE(near(img, 640, 360 + 80, {0, 0, 0}, 2)) << "one unit wide: it ends well before here";
  int lit = 0;
  for (int y = 120; y < 280; ++y)
    for (int x = 540; x < 740; ++x) lit += pixel(img, x, y)[0] > 128;
  EXPECT_GT(lit, 200) << "the label floats above it";
}

TEST_F(RenderedFrameTest, NavigationMarkersPointTheWayOverThePlayerCamera) {
  auto& nav = engine().addSystem(std::make_unique<eng::NavigationMarkers>(engine()));
  mount(scene(R"({"clearMode": "color", "clearColor": [0, 0, 0]})", R"(,
    {"name": "FarRight", "position": [60, 0, 0], "components": [{"type": "NavMarker", "fields": {"color": [1, 0, 0]}}]})"));
  nav.setPlayerCamera(object("/Cam").getComponent<eng::Camera>());
  auto img = frame();
  int red = 0;
  for (int y = 320; y < 400; ++y)
    for (int x = 1180; x < 1280; ++x) red += pixel(img, x, y)[0] > 200 && pixel(img, x, y)[1] < 60;
  EXPECT_GT(red, 100) << "an arrow at the right edge";
  EXPECT_TRUE(near(img, 640, 360, {0, 0, 0}, 2));
  nav.setEnabled(false);
  EXPECT_TRUE(near(frame(), 1232, 360, {0, 0, 0}, 2));
}

}  // namespace

namespace {

// A ball in front of a wall, with the sun slanting in from the left: its shadow falls on the wall to
// the right of it, where the camera sees the wall past the ball.
class QualityTest : public RenderedFrameTest {};

TEST_F(QualityTest, HigherQualityCastsTheSunShadowsOfNearbyThings) {
  mount(scene(R"({"clearMode": "color", "clearColor": [0, 0, 1]})", R"(,
    {"name": "Wall", "position": [0, 0, 3], "scale": [10, 10, 0.2], "components": [{"type": "MeshRenderer", "fields": {"primitive": "box", "color": [1, 1, 1]}}]},
    {"name": "Ball", "position": [0, 0, 1], "components": [{"type": "MeshRenderer", "fields": {"primitive": "sphere", "color": [1, 0, 0]}}]})"));
  object("/Sun").transform().setEulerAngles({0, 35, 0});
  const int shadowX = 640 + int(std::tan(glm::radians(35.0f)) * 2 / 8 * 360 / std::tan(glm::radians(30.0f)));
  gl->setQuality(eng::Quality::Low);
  auto plain = frame();
  gl->setQuality(eng::Quality::High);
  auto shaded = frame();
  EXPECT_GT(pixel(plain, shadowX, 360)[0], 150) << "no shadows at low quality";
  EXPECT_LT(pixel(shaded, shadowX, 360)[0], pixel(plain, shadowX, 360)[0] / 2) << "the ball's shadow on the wall";
  EXPECT_NEAR(pixel(shaded, shadowX, 200)[0], pixel(plain, shadowX, 200)[0], 3)
      << "the rest of the wall as lit as before";
}

}  // namespace
