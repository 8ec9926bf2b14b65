/*
 * Checks how a vertical scroll view turns a position from 1 (top) to 0 (bottom) into content
 * movement, and how a focus glides to an item over real time. Scenes are generated for a chosen
 * content height, and results are read both as scroll positions and as screen edges. The numbers
 * rest on the 400-high view and frames of 0.02 s.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/ui/ScrollView.h"

using namespace eng;

namespace {

// A 400x400 view onto a 1000-high list: items 100 high at 0, 300, 600 and 900 below the top.
std::string listScene(int contentHeight) {
  std::string items;
  // The depth is written with a minus sign because positions grow upwards while items hang from
  // the top edge. Each name carries its depth, which is how item() finds it.
  for (int y : {0, 300, 600, 900})
    items += std::string(items.empty() ? "" : ",") + R"({"name": "Item)" + std::to_string(y) +
             R"(", "components": [{"type": "UiRect", "fields": {"anchor": "topStretch", "pivot": [0.5, 1],
                 "position": [0, -)" +
             std::to_string(y) + R"(], "size": [0, 100]}}]})";
  return R"({"objects": [{"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
    {"name": "List", "components": [{"type": "UiRect", "fields": {"size": [400, 400]}},
                                    {"type": "ScrollView", "fields": {"content": "/Canvas/List/Content"}}],
     "children": [{"name": "Content", "components": [{"type": "UiRect", "fields": {"anchor": "topStretch",
                   "pivot": [0.5, 1], "size": [0, )" +
         std::to_string(contentHeight) + R"(]}}],
                   "children": [)" +
         items + "]}]}]}]}";
}

struct ScrollViewTest : uitest::UiFixture {
  ScrollView& list() { return get<ScrollView>("/Canvas/List"); }
  GameObject& item(int y) { return object("/Canvas/List/Content/Item" + std::to_string(y)); }
  // The rectangle is used unchecked, so the object must be one that has a place on the screen.
  float topOnScreen(const GameObject& o) { return ui->screenRectOf(o)->y; }
};

TEST_F(ScrollViewTest, FocusTargetFollowsTheItemsDepthInTheContent) {
  struct Case {
    int contentHeight;
    int itemY;
    float vertical;
  };
  const Case cases[] = {
      {1000, 0, 1},                       // already at the top
      {1000, 300, 0.5f},                  // 1 - 300 / (1000 - 400)
      {1000, 600, 0},    {1000, 900, 0},  // deeper than the scroll range: clamped
      {300, 300, 1},                      // the content fits: stay at the top
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << "content " << c.contentHeight << ", item at " << c.itemY);
    // Each case mounts a new scene, so the list and item are looked up again afterwards and no
    // reference is kept across cases.
    mount(listScene(c.contentHeight));
    auto target = list().focusTarget(item(c.itemY));
    ASSERT_TRUE(target);
    EXPECT_FLOAT_EQ(target->y, c.vertical);
  }
}

TEST_F(ScrollViewTest, FocusReachesItsTargetOnRealTimeWhileTheGameIsPaused) {
  mount(listScene(1000));
  engine.time().setTimeScale(0);
  frames(1);
  float viewTop = topOnScreen(object("/Canvas/List"));
  // The speed is the share of the way covered per second, not scroll units: from 1 to 0.5 at speed
  // 0.5 takes 2 s, or 100 frames.
  ASSERT_TRUE(list().focusOn(item(300), 0.5f));  // speed 0.5: two seconds

  // 50 frames are 1 s, half of the way: 1 - 0.5 * 0.5 = 0.75.
  frames(50);
  EXPECT_TRUE(list().isFocusing());
  EXPECT_FLOAT_EQ(list().verticalPosition(), 0.75f);
  // At frame 99, 1.98 s, the focus must still be running; the single frame after it completes the
  // 2 s.
  frames(49);
  EXPECT_TRUE(list().isFocusing());
  EXPECT_GT(list().verticalPosition(), 0.5f);
  frames(1);
  EXPECT_FALSE(list().isFocusing());
  EXPECT_FLOAT_EQ(list().verticalPosition(), 0.5f);
  // The content moved: the item's top now sits at the top of the view.
  EXPECT_NEAR(topOnScreen(item(300)), viewTop, 1e-3f);
}

TEST_F(ScrollViewTest, PositionIsClampedAndMovesTheContent) {
  mount(listScene(1000));
  float viewTop = topOnScreen(object("/Canvas/List"));
  EXPECT_NEAR(topOnScreen(item(0)), viewTop, 1e-3f);  // 1 shows the top
  list().setVerticalPosition(-3);
  EXPECT_FLOAT_EQ(list().verticalPosition(), 0);
  // At the bottom the content is shifted by its whole scroll range, 1000 - 400 = 600, which puts
  // the item at depth 600 on the view's top edge.
  EXPECT_NEAR(topOnScreen(item(600)), viewTop, 1e-3f);  // 0 shows the bottom
  list().setVerticalPosition(7);
  EXPECT_FLOAT_EQ(list().verticalPosition(), 1);
}

TEST_F(ScrollViewTest, DeactivatingTheViewEndsTheFocus) {
  mount(listScene(1000));
  list().focusOn(item(600), 1);
  // 0.2 s into a glide of one second, so the list is stopped on its way to 0.
  frames(10);
  object("/Canvas/List").setActive(false);
  EXPECT_FALSE(list().isFocusing());
  float stoppedAt = list().verticalPosition();
  object("/Canvas/List").setActive(true);
  // 60 frames are 1.2 s, enough for the old glide to finish if activating the view resumed it.
  frames(60);
  EXPECT_FLOAT_EQ(list().verticalPosition(), stoppedAt);
}

TEST_F(ScrollViewTest, AnItemOutsideAnyCanvasCannotBeFocused) {
  mount(listScene(1000));
  EXPECT_FALSE(list().focusOn(engine.createObject("Loose"), 1));
  EXPECT_FALSE(list().isFocusing());
  // The refused focus leaves the list at its starting position, the top.
  EXPECT_FLOAT_EQ(list().verticalPosition(), 1);
}

}  // namespace
