/*
 * Mounts small canvases and compares the screen rects worked out for their elements with values
 * done by hand. The first part runs one element through a table of anchors, pivots and window
 * sizes. The second nests elements to show how a parent's scale and position carry to its children
 * and to the place where a button catches the pointer. The last test feeds in bad anchors and
 * checks the load error.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/ui/Button.h"

using namespace eng;

namespace {

// One element and the rect it should get, as x, y, width and height in window pixels.
struct LayoutCase {
  const char* what;
  const char* rect;  // the UiRect fields
  Vec2 screen;
  ScreenRect expected;
};

// Joins the shared ui fixture to a parameter, so each case runs as a test of its own with a fresh
// fixture.
class LayoutTest : public uitest::UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTest, PlacesTheRectOnTheScreen) {
  const LayoutCase& c = GetParam();
  ui->setScreenSize(c.screen);
  // The case's text is pasted in as the value of "fields", so it has to be a complete JSON object.
  mount(std::string(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Box", "components": [{"type": "UiRect", "fields": )") +
        c.rect + "}]}]}]}");
  auto r = ui->screenRectOf(object("/Canvas/Box"));
  // The rect is optional, and the checks below dereference it.
  ASSERT_TRUE(r);
  EXPECT_NEAR(r->x, c.expected.x, 0.01f);
  EXPECT_NEAR(r->y, c.expected.y, 0.01f);
  EXPECT_NEAR(r->width, c.expected.width, 0.01f);
  EXPECT_NEAR(r->height, c.expected.height, 0.01f);
}

// Reference canvas 1280x720, y up; screen rects are window pixels from the top-left.
// At 1920x720 the canvas scale blends width (1.5) and height (1) in log space: sqrt(1.5).
const float kWide = 1.2247449f;
// The centre case puts the pivot at 640 + 10 and 360 + 20 with y up. Half the size to the left
// gives x 600, and the top edge at 405 is 720 - 405 = 315 from the top of the window. At 2560x1440
// all four numbers double. For the bottom-right corner the top edge lies at 20 + 50 = 70, so y is
// 650. The stretched case takes 20 and 40 off the full canvas and splits them between opposite
// sides, which gives insets of 10 and 20.
INSTANTIATE_TEST_SUITE_P(
    Anchors, LayoutTest,
    ::testing::Values(LayoutCase{"top-left corner",
                                 R"({"anchor": "topLeft", "pivot": [0, 1], "position": [10, -20], "size": [100, 50]})",
                                 {1280, 720},
                                 {10, 20, 100, 50}},
                      LayoutCase{
                          "bottom-right corner",
                          R"({"anchor": "bottomRight", "pivot": [1, 0], "position": [-10, 20], "size": [100, 50]})",
                          {1280, 720},
                          {1170, 650, 100, 50}},
                      LayoutCase{"centre, pivot in the middle",
                                 R"({"anchor": "center", "position": [10, 20], "size": [100, 50]})",
                                 {1280, 720},
                                 {600, 315, 100, 50}},
                      LayoutCase{"stretched, inset by the negative size",
                                 R"({"anchor": "stretch", "size": [-20, -40]})",
                                 {1280, 720},
                                 {10, 20, 1260, 680}},
                      LayoutCase{"top edge strip",
                                 R"({"anchor": "topStretch", "pivot": [0.5, 1], "size": [0, 100]})",
                                 {1280, 720},
                                 {0, 0, 1280, 100}},
                      LayoutCase{"explicit anchors",
                                 R"({"anchor": {"min": [0.25, 0], "max": [0.75, 0.5]}})",
                                 {1280, 720},
                                 {320, 360, 640, 360}},
                      LayoutCase{"twice the reference window scales by 2",
                                 R"({"anchor": "center", "position": [10, 20], "size": [100, 50]})",
                                 {2560, 1440},
                                 {1200, 630, 200, 100}},
                      LayoutCase{"a wider window keeps the corner in the corner",
                                 R"({"anchor": "topRight", "pivot": [1, 1], "size": [100, 50]})",
                                 {1920, 720},
                                 {1920 - 100 * kWide, 0, 100 * kWide, 50 * kWide}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

struct NestedLayoutTest : uitest::UiFixture {};

TEST_F(NestedLayoutTest, LocalScaleScalesTheRectAndItsChildrenAboutThePivot) {
  mount(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Parent", "scale": [2, 2, 1], "components": [{"type": "UiRect", "fields": {"size": [200, 100]}}],
     "children": [{"name": "Child", "components": [{"type": "UiRect", "fields": {"anchor": "topRight", "pivot": [1, 1], "size": [20, 10]}}]},
                  {"name": "Plain"}]}]}]})");
  auto parent = ui->screenRectOf(object("/Canvas/Parent"));
  auto child = ui->screenRectOf(object("/Canvas/Parent/Child"));
  auto plain = ui->screenRectOf(object("/Canvas/Parent/Plain"));  // no UiRect: fills its parent
  ASSERT_TRUE(parent && child && plain);
  // Without an anchor the parent sits in the centre of the 1280x720 canvas. Scaled by 2 about its
  // middle it measures 400x200, so it starts at 640 - 200 = 440 and 360 - 100 = 260.
  EXPECT_FLOAT_EQ(parent->x, 440);
  EXPECT_FLOAT_EQ(parent->y, 260);
  EXPECT_FLOAT_EQ(parent->width, 400);
  // The parent's right edge is at 440 + 400 = 840. The child's pivot is its own top-right corner,
  // and its width of 20 doubles to 40.
  EXPECT_FLOAT_EQ(child->x, 840 - 40);
  EXPECT_FLOAT_EQ(child->y, 260);
  EXPECT_FLOAT_EQ(child->width, 40);
  EXPECT_FLOAT_EQ(child->height, 20);
  EXPECT_FLOAT_EQ(plain->width, parent->width);
  EXPECT_FALSE(ui->screenRectOf(engine.createObject("Loose")));  // outside any canvas
}

// A clip that moves an element's transform slides it, its children and where it catches the pointer.
TEST_F(NestedLayoutTest, LocalPositionMovesTheRectAndItsChildren) {
  mount(R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "Parent", "scale": [2, 2, 1], "position": [-100, 0, 0], "components": [{"type": "UiRect", "fields": {"size": [200, 100]}}],
     "children": [{"name": "Child", "position": [10, 0, 0], "components": [{"type": "UiRect", "fields": {"size": [20, 10]}},
                                                                        {"type": "Image"}, {"type": "Button"}]}]}]}]})");
  auto parent = ui->screenRectOf(object("/Canvas/Parent"));
  auto child = ui->screenRectOf(object("/Canvas/Parent/Child"));
  ASSERT_TRUE(parent && child);
  // The parent moves by 100 and not 200: its own scale does not stretch its own position.
  EXPECT_FLOAT_EQ(parent->x, 440 - 100);
  EXPECT_FLOAT_EQ(parent->width, 400);
  // The parent's centre is now at 540. Half the child's scaled width takes off 20 and its move of
  // 10 counts as 20, so x comes to 540.
  EXPECT_FLOAT_EQ(child->x, 640 - 100 - 20 + 2 * 10) << "the child's own move counts in its parent's scale";
  // The pointer is tested at the child's moved centre, x 560, so hit testing has to use the same
  // moved rect as drawing.
  EXPECT_EQ(ui->hitTest(child->centre()), object("/Canvas/Parent/Child").getComponent<eng::Button>());
}

TEST_F(NestedLayoutTest, BadAnchorsAreRejectedAtLoad) {
  struct Case {
    const char* anchor;
    const char* message;
  };
  const Case cases[] = {
      {R"("middle")", "expected one of \"topLeft\""},
      {R"({"min": [0, 0], "max": [1.5, 1]})", "anchor fractions lie in [0, 1]"},
      {R"({"min": [0.6, 0], "max": [0.4, 1]})", "min must not lie beyond max"},
      {R"({"min": [0, 0]})", "missing \"max\""},
  };
  for (const auto& c : cases) {
    std::string error = scenes.error(engine, std::string(R"({"objects": [{"name": "A", "components": [
      {"type": "UiRect", "fields": {"anchor": )") +
                                                 c.anchor + "}}]}]}");
    // The path ends at the anchor field in all four cases, even where the fault lies in a part of
    // it. The message tells the cases apart.
    EXPECT_NE(error.find("/objects/0/components/0/fields/anchor"), std::string::npos) << error;
    EXPECT_NE(error.find(c.message), std::string::npos) << error;
  }
}

}  // namespace
