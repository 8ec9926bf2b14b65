// Frames that would look like the last one drawn are not drawn again; any change draws.
#include "GlFixture.h"
#include "engine/ui/Text.h"

using namespace gltest;

namespace {

// One mesh, one label and a plain clear colour, with nothing that moves by itself. Any redraw must
// therefore come from what a test changes.
const char* kScene = R"({"objects": [
  {"name": "Cam", "position": [0, 0, -5], "components": [{"type": "Camera", "fields": {"clearMode": "color", "clearColor": [0, 0, 1]}}]},
  {"name": "Box", "components": [{"type": "MeshRenderer", "fields": {"primitive": "box", "color": [1, 0, 0]}}]},
  {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Label", "components": [{"type": "UiRect", "fields": {"size": [300, 60]}},
                                     {"type": "Text", "fields": {"text": "Coins 10", "fontSize": 30}}]}]}]})";

// Uses the GL renderer's own record of whether it drew, because a skipped frame leaves the same
// pixels as a redrawn one.
class FrameSkipTest : public GlFixture {
 protected:
  // Runs `count` frames and says, for each, whether it was drawn.
  std::vector<bool> drawn(int count) {
    std::vector<bool> out;
    for (int i = 0; i < count; ++i) {
      // Game time moves on in skipped frames too, so passing time alone must not cause a draw in a
      // still scene.
      engine().frame(1.0 / 60);
      out.push_back(gl->drewLastFrame());
    }
    return out;
  }
};

TEST_F(FrameSkipTest, StillFramesAreDrawnOnceAndEveryChangeDrawsAgain) {
  mount(kScene);
  // The first frame has nothing to repeat and must draw; the next two match it.
  EXPECT_EQ(drawn(3), (std::vector<bool>{true, false, false}));
  auto still = eng::captureFrame(1280, 720);
  EXPECT_TRUE(near(still, 640, 360, {255, 0, 0}, 60)) << "the skipped frames left the drawn picture in place";

  object("/Box").transform().setPosition({0.5f, 0, 0});
  // Each change is followed by two frames. The first shows that the change was noticed, the second
  // that it was then taken as the new still picture. The changes pile up, so each is compared with
  // the one before it.
  EXPECT_EQ(drawn(2), (std::vector<bool>{true, false})) << "moved mesh";
  object("/Canvas/Label").getComponent<eng::Text>()->setText("Coins 11");
  EXPECT_EQ(drawn(2), (std::vector<bool>{true, false})) << "changed label";
  object("/Box").setActive(false);
  EXPECT_EQ(drawn(2), (std::vector<bool>{true, false})) << "hidden mesh";
  render->setScreenSize({640, 360});
  EXPECT_EQ(drawn(2), (std::vector<bool>{true, false})) << "new size";
  // Nothing in the scene differs here: the renderer is told outright to draw again.
  gl->redrawNextFrame();
  EXPECT_EQ(drawn(2), (std::vector<bool>{true, false})) << "picture lost";
}

TEST_F(FrameSkipTest, TheSeaInViewAnimatesEveryFrame) {
  mount(kScene);
  // The fixture turns the sea off, so it has to be switched on here.
  gl->look().water.enabled = true;
  gl->look().water.height = 0;
  EXPECT_EQ(drawn(3), (std::vector<bool>{true, true, true}));
  gl->look().water.height = -5000;  // far below the view, and nothing under it to catch caustics
  // Moving the sea is itself a change and draws once; after that the unseen waves no longer force
  // a draw.
  EXPECT_EQ(drawn(3), (std::vector<bool>{true, false, false}));
}

// A backdrop that holds its sea still (the menus') shows the waves and caustics, but at one moment.
TEST_F(FrameSkipTest, AStillSeaInViewIsDrawnOnce) {
  mount(R"({"objects": [
    {"name": "Cam", "position": [0, 0, -5], "components": [{"type": "Camera", "fields": {"clearMode": "color", "clearColor": [0, 0, 1]}}]},
    {"name": "Floor", "position": [0, -3, 10], "scale": [20, 1, 20], "components": [{"type": "MeshRenderer", "fields": {"primitive": "plane", "color": [1, 1, 1]}}]},
    {"name": "Backdrop", "components": [{"type": "StillSea", "fields": {"shownTime": 12.5}}]}]})");
  // The surface at -1 lies two units above the floor at -3, so there is something under the water
  // to catch caustics.
  gl->look().water.enabled = true;
  gl->look().water.height = -1;
  EXPECT_EQ(drawn(3), (std::vector<bool>{true, false, false}));
  auto picture = eng::captureFrame(1280, 720);
  EXPECT_FALSE(near(picture, 640, 650, {0, 0, 255}, 40)) << "the sea is still drawn below the horizon";
  object("/Backdrop").setActive(false);
  // Switching the backdrop off would explain one drawn frame; all three show that the sea is
  // moving again.
  EXPECT_EQ(drawn(3), (std::vector<bool>{true, true, true})) << "without it the waves play again";
}

}  // namespace
