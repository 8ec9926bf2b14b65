/*
 * Checks where the indicators for marked objects land on the screen, using one small scene whose
 * positions can be worked out by hand. The fixture sets up the engine with a null renderer and the
 * marker system, mounts the scene and then hands over the player camera and the player, which
 * exist only once the scene is mounted. Most tests change an object and ask for the indicators
 * directly, without a frame in between. The last one runs a whole frame and reads from the
 * renderer's command list how many markers reached each camera.
 */
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Core.h"
#include "engine/render/NavMarker.h"
#include "engine/render/NavigationMarkers.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTypes.h"
#include "support/SceneText.h"

using namespace eng;

namespace {

// The player camera sits at the origin looking along +Z (vertical field of view 60 degrees); "High"
// lies half way from the centre to the top of the picture. The last three markers must not show.
constexpr const char* kScene = R"({"objects": [
  {"name": "PlayerCam", "components": [{"type": "Camera"}]},
  {"name": "CutCam", "components": [{"type": "Camera", "fields": {"depth": 1}}]},
  {"name": "Player", "position": [0, 0, -5]},
  {"name": "Ahead", "position": [0, 0, 10], "components": [{"type": "NavMarker", "fields": {"color": "#ffcc00", "icon": "boat"}}]},
  {"name": "High", "position": [0, 2.8867513, 10], "components": [{"type": "NavMarker"}]},
  {"name": "BehindLeft", "position": [-5, 0, -10], "components": [{"type": "NavMarker"}]},
  {"name": "FarLeft", "position": [-100, 0, 10], "components": [{"type": "NavMarker"}]},
  {"name": "Behind", "position": [0, 0, -10], "components": [{"type": "NavMarker"}]},
  {"name": "UpRight", "position": [100, 100, 10], "components": [{"type": "NavMarker"}]},
  {"name": "Off", "position": [0, 0, 10], "components": [{"type": "NavMarker", "enabled": false}]},
  {"name": "NoArrow", "position": [0, 0, 10], "components": [{"type": "NavMarker", "fields": {"showIndicator": false}}]},
  {"name": "Sleeping", "active": false, "position": [0, 0, 10], "components": [{"type": "NavMarker"}]}
]})";

// Indicator positions are in these pixels with y growing upwards: the centre is (640, 360), and
// "High", half way to the top, is at 360 + 180 = 540.
constexpr Vec2 kScreen{1280, 720};

struct NavigationMarkersTest : ::testing::Test {
  Engine engine;
  // Both pointers only observe: the engine owns the two systems, and the render system owns the
  // renderer.
  NullRenderer* renderer = nullptr;
  NavigationMarkers* nav = nullptr;
  scenetest::SceneText scenes;

  NavigationMarkersTest() {
    engine.log().setStderr(false);
    auto owned = std::make_unique<NullRenderer>();
    // The raw pointer is taken before the move. Moving a unique_ptr leaves the object where it is,
    // so the pointer stays good afterwards.
    renderer = owned.get();
    engine.addSystem(std::make_unique<RenderSystem>(engine, std::move(owned)));
    nav = &engine.addSystem(std::make_unique<NavigationMarkers>(engine));
    // The component types have to be known before the mount, because the scene names them as text.
    registerRenderTypes(engine.types());
    scenes.mount(engine, kScene);
    nav->setPlayerCamera(camera("/PlayerCam"));
    nav->setPlayer(&object("/Player"));
  }
  // Dereferences the lookup at once, so the path must name an object that is in the active scene.
  GameObject& object(const char* path) { return *engine.activeScene()->find(path); }
  Camera* camera(const char* path) { return object(path).getComponent<Camera>(); }
  // Asks afresh on each call, so a change made just before is seen. The key is the object's name,
  // which therefore has to be unique among the scene's markers.
  std::map<std::string, MarkerIndicator> shown() {
    std::map<std::string, MarkerIndicator> out;
    for (const auto& m : nav->indicators(kScreen)) out[m.marker->gameObject().name()] = m;
    return out;
  }
};

TEST_F(NavigationMarkersTest, MarkersInViewSitOnTheirObjectAndOthersOnTheScreenEdge) {
  const float m = NavigationMarkers::kDefaultEdgeMargin;
  struct Case {
    const char* marker;
    bool onScreen;
    Vec2 position;
    float angle;
  };
  // Angles are in degrees, counter-clockwise from the right: 45 is up and right, 180 is left.
  // "Ahead" is exactly in the centre, which gives no direction, and gets -90 like "Behind".
  // "UpRight" leaves the centre at 45 degrees and has 360 - m to go to the top but 640 - m to the
  // right, so it stops at the top, having moved 360 - m sideways as well.
  const Case cases[] = {
      {"Ahead", true, {640, 360}, -90},
      {"High", true, {640, 540}, 90},
      {"BehindLeft", false, {m, 360}, 180},
      {"FarLeft", false, {m, 360}, 180},
      {"Behind", false, {640, m}, -90},
      {"UpRight", false, {640 + 360 - m, 720 - m}, 45},  // the top edge comes first
  };
  auto got = shown();
  EXPECT_EQ(got.size(), std::size(cases));  // disabled, indicator off and inactive markers are left out
  for (const auto& c : cases) {
    SCOPED_TRACE(c.marker);
    // Must come before the lookup below, because operator[] on a map would insert an empty
    // indicator for a missing name.
    ASSERT_EQ(got.count(c.marker), 1u);
    const MarkerIndicator& s = got[c.marker];
    EXPECT_EQ(s.onScreen, c.onScreen);
    EXPECT_NEAR(s.position.x, c.position.x, 0.01f);
    EXPECT_NEAR(s.position.y, c.position.y, 0.01f);
    EXPECT_NEAR(s.angle, c.angle, 0.01f);
  }
  // The player stands at z = -5, so the distance is 10 + 5 = 15; from the camera it would be 10.
  EXPECT_NEAR(got["Ahead"].distance, 15, 1e-4f);  // measured from the player
  EXPECT_EQ(got["Ahead"].marker->icon(), "boat");
  EXPECT_EQ(got["Ahead"].marker->color(), Color::fromBytes(0xff, 0xcc, 0x00));
}

TEST_F(NavigationMarkersTest, TheCameraTurnCarriesOverToTheMarkers) {
  object("/PlayerCam").transform().setEulerAngles({0, 90, 0});  // now looking along +X
  auto got = shown();
  EXPECT_FALSE(got["Ahead"].onScreen);
  EXPECT_NEAR(got["Ahead"].position.x, NavigationMarkers::kDefaultEdgeMargin, 0.01f);  // on the left
  EXPECT_NEAR(got["Ahead"].angle, 180, 0.01f);
  EXPECT_NEAR(got["Behind"].angle, 0, 0.01f);  // -Z is now on the right

  // Without a margin the indicator sits right on the border, at x = 0.
  nav->setEdgeMargin(0);
  EXPECT_NEAR(shown()["Ahead"].position.x, 0, 0.01f);
}

TEST_F(NavigationMarkersTest, MarkersCanBeSwitchedOffOneByOneOrAllTogether) {
  object("/Ahead").getComponent<NavMarker>()->setEnabled(false);
  object("/High").getComponent<NavMarker>()->setShowIndicator(false);
  object("/Off").getComponent<NavMarker>()->setEnabled(true);
  auto got = shown();
  EXPECT_EQ(got.count("Ahead"), 0u);
  EXPECT_EQ(got.count("High"), 0u);
  EXPECT_EQ(got.count("Off"), 1u);

  nav->setEnabled(false);
  EXPECT_TRUE(nav->indicators(kScreen).empty());
  // Switched back on so that the next empty result can only come from the disabled camera. The
  // camera is likewise enabled again before it is destroyed.
  nav->setEnabled(true);
  camera("/PlayerCam")->setEnabled(false);  // nobody sees the player camera's picture
  EXPECT_TRUE(nav->indicators(kScreen).empty());
  camera("/PlayerCam")->setEnabled(true);
  engine.destroy(object("/PlayerCam"));
  engine.frame(0.02);
  EXPECT_EQ(nav->playerCamera(), nullptr);
  EXPECT_TRUE(nav->indicators(kScreen).empty());
}

TEST_F(NavigationMarkersTest, WithoutAPlayerDistancesAreMeasuredFromTheCamera) {
  engine.destroy(object("/Player"));
  engine.frame(0.02);
  EXPECT_NEAR(shown()["Ahead"].distance, 10, 1e-4f);
}

// "Ahead" lies at z = 10; the player closes in on it along the z axis.
TEST_F(NavigationMarkersTest, AMarkerFadesOutAsThePlayerComesWithinAFewMetres) {
  // Runs from far to near. Half way between the two fade distances the opacity is one half, and at
  // the end distance itself the marker is already left out rather than returned with opacity 0.
  struct Case {
    float distance;
    float opacity;  // 0: left out
  };
  const float start = NavigationMarkers::kDefaultFadeStart, end = NavigationMarkers::kDefaultFadeEnd;
  for (const Case& c : {Case{30, 1}, Case{start, 1}, Case{(start + end) / 2, 0.5f}, Case{end, 0}, Case{1, 0}}) {
    SCOPED_TRACE(c.distance);
    // The distance is turned into a place on the z axis: 30 metres away means z = -20.
    object("/Player").transform().setPosition({0, 0, 10 - c.distance});
    auto got = shown();
    ASSERT_EQ(got.count("Ahead"), c.opacity > 0 ? 1u : 0u);
    if (c.opacity > 0) {
      EXPECT_NEAR(got["Ahead"].opacity, c.opacity, 1e-4f);
    }
  }
  // The player is still 1 metre away from the last case, where the default fade hid the marker, so
  // its return is due to this call.
  nav->setFade(0, 0);
  EXPECT_EQ(shown().count("Ahead"), 1u) << "no fade";
}

TEST_F(NavigationMarkersTest, TheRendererGetsTheMarkersOverThePlayerCamerasPicture) {
  engine.frame(0.02);
  std::map<std::string, size_t> markers;
  // A frame's commands are of several kinds; get_if gives null for those that are not camera
  // passes.
  for (const auto& cmd : renderer->lastFrame())
    if (auto* pass = std::get_if<CameraPass>(&cmd)) markers[pass->camera] = pass->markers;
  // Six of the nine markers qualify, the same ones the position test lists. The cut-scene camera
  // draws its own picture without them.
  EXPECT_EQ(markers["PlayerCam"], 6u);
  EXPECT_EQ(markers["CutCam"], 0u);
}

}  // namespace
