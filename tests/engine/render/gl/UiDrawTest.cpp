// The user interface drawn over a black picture: images, fills, text, buttons, sliders, clipping.
#include "GlFixture.h"
#include "engine/ui/Button.h"

using namespace gltest;

namespace {

class UiDrawTest : public GlFixture {
 protected:
  // A black background and a canvas holding `children`.
  void mountUi(const std::string& children) {
    // The text is spliced into the canvas's list of children, so a caller can pass several objects
    // parted by commas.
    mount(R"({"objects": [
      {"name": "Cam", "components": [{"type": "Camera", "fields": {"clearMode": "color", "clearColor": [0, 0, 0]}}]},
      {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [)" +
          children + "]}]}");
  }
  // Pixels brighter than the background inside [x0, x1) x [y0, y1).
  static int lit(const eng::RgbImage& img, int x0, int y0, int x1, int y1) {
    // The comparison is made last, so each pixel adds 1 when its three channels sum to more than
    // 150: a grey of 40, 40, 40 gives 120 and is not counted.
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pixel(img, x, y)[0] + pixel(img, x, y)[1] + pixel(img, x, y)[2] > 150;
    return n;
  }
};

// 200 x 100 at (100, 100) from the top-left of the 1280x720 window.
const char* kBox =
    R"("components": [{"type": "UiRect", "fields": {"anchor": "topLeft", "pivot": [0, 1], "position": [100, -100], "size": [200, 100]}})";

TEST_F(UiDrawTest, ImagesShowTheirColourInTheirRectangle) {
  // kBox leaves its list of components open; the text after it adds the Image and closes the list
  // and the object.
  mountUi(std::string(R"({"name": "Img", )") + kBox + R"(, {"type": "Image", "fields": {"color": [0, 1, 0]}}]})");
  auto img = frame();
  // The box covers x = 100 to 300 and y = 100 to 200, so this is its centre; the last two points
  // lie just outside its left and bottom edges.
  EXPECT_TRUE(near(img, 200, 150, {0, 255, 0}, 2));
  EXPECT_TRUE(near(img, 104, 150, {0, 255, 0}, 2)) << "inside the rim";
  EXPECT_LT(pixel(img, 101, 150)[1], 200) << "a darker rim";
  EXPECT_TRUE(near(img, 101, 101, {0, 0, 0}, 2)) << "the corners are rounded";
  EXPECT_TRUE(near(img, 98, 150, {0, 0, 0}, 2));
  EXPECT_TRUE(near(img, 200, 203, {0, 0, 0}, 2));
}

// A spinner turns its image with its transform: a quarter turn stands the 200 x 100 box on its end.
TEST_F(UiDrawTest, ATurnedImageDrawsTurnedAboutItsCentre) {
  // About the centre (200, 150) the turned box covers x = 150 to 250 and y = 50 to 250. The pivot
  // is the top left corner, so a turn about the pivot would miss these points.
  mountUi(std::string(R"({"name": "Img", "rotation": [0, 0, 90], )") + kBox +
          R"(, {"type": "Image", "fields": {"color": [0, 1, 0]}}]})");
  auto img = frame();
  EXPECT_TRUE(near(img, 200, 150, {0, 255, 0}, 2));
  EXPECT_TRUE(near(img, 200, 60, {0, 255, 0}, 2)) << "above the unturned box";
  EXPECT_TRUE(near(img, 200, 240, {0, 255, 0}, 2)) << "below it";
  EXPECT_TRUE(near(img, 120, 150, {0, 0, 0}, 2)) << "its old left end is clear";
}

TEST_F(UiDrawTest, FilledImagesShowOnlyTheirFill) {
  mountUi(std::string(R"({"name": "H", )") + kBox + R"(, {"type": "Image", "fields": {"color": [0, 1, 0],
      "imageType": "filled", "fillMethod": "horizontal", "fillAmount": 0.5}}]},
    {"name": "R", "components": [{"type": "UiRect", "fields": {"anchor": "topLeft", "pivot": [0, 1], "position": [400, -100], "size": [200, 200]}},
      {"type": "Image", "fields": {"color": [1, 1, 0], "imageType": "filled", "fillMethod": "radial360", "fillAmount": 0.25}}]})");
  auto img = frame();
  // Half of the 200 pixel width is filled, x = 100 to 200, so 150 is inside the fill and 250
  // beyond it.
  EXPECT_TRUE(near(img, 150, 150, {0, 255, 0}, 2));
  EXPECT_TRUE(near(img, 250, 150, {0, 0, 0}, 2));
  // A quarter turn clockwise from the bottom covers the bottom-left quarter.
  EXPECT_TRUE(near(img, 450, 250, {255, 255, 0}, 2));
  // The second box is centred on (500, 200). This point is in its bottom right quarter and the
  // next in its top left, the two neighbours of the filled one.
  EXPECT_TRUE(near(img, 550, 250, {0, 0, 0}, 2));
  EXPECT_TRUE(near(img, 450, 150, {0, 0, 0}, 2));
}

// A coin and a star in 200 x 100 boxes: each fills the square in the middle, in its own gold, with
// soft edges; the tint of the image dims it.
TEST_F(UiDrawTest, IconsArePaintedInTheMiddleSquareOfTheirRectangle) {
  mountUi(std::string(R"({"name": "Coin", )") + kBox + R"(, {"type": "Image", "fields": {"icon": "coin"}}]},
    {"name": "Star", "components": [{"type": "UiRect", "fields": {"anchor": "topLeft", "pivot": [0, 1], "position": [400, -100], "size": [200, 100]}},
      {"type": "Image", "fields": {"icon": "star"}}]},
    {"name": "Dim", "components": [{"type": "UiRect", "fields": {"anchor": "topLeft", "pivot": [0, 1], "position": [700, -100], "size": [200, 100]}},
      {"type": "Image", "fields": {"icon": "coin", "color": [0.5, 0.5, 0.5]}}]})");
  auto img = frame();
  // Checks the order of the channels, red over green over blue, rather than one exact colour, as
  // the shading varies across an icon.
  auto golden = [&](int x, int y) {
    const auto p = pixel(img, x, y);
    return p[0] > 180 && p[0] > p[1] && p[1] > p[2] + 40;
  };
  // The square is as wide as the box is high, 100 pixels, so the coin's runs from x = 150 to 250
  // and the star's from 450 to 550.
  EXPECT_TRUE(golden(185, 150)) << "the coin's face, left of its centre";
  EXPECT_TRUE(near(img, 110, 150, {0, 0, 0}, 2)) << "left of the coin's square";
  EXPECT_TRUE(near(img, 152, 103, {0, 0, 0}, 2)) << "the corner of its square: it is round";
  EXPECT_TRUE(golden(500, 150)) << "the star's middle";
  EXPECT_TRUE(near(img, 460, 110, {0, 0, 0}, 2)) << "between two of its points";
  // The same spot on the coin as 185 in the first box, 85 pixels from the left edge. Red is over
  // 180 there at full tint, so half of it falls between the two limits.
  EXPECT_GT(pixel(img, 785, 150)[0], 60) << "the dimmed coin";
  EXPECT_LT(pixel(img, 785, 150)[0], 150) << "is darker";
}

TEST_F(UiDrawTest, TextDrawsInsideItsRectangle) {
  mountUi(std::string(R"({"name": "T", )") + kBox + R"(, {"type": "Text", "fields": {"text": "Héllo", "fontSize": 40,
      "color": [1, 1, 1], "alignment": "center"}}]})");
  // The count of lit pixels below needs glyphs, so a missing font stops the test here with a clear
  // cause.
  ASSERT_TRUE(gl->hasFont());
  auto img = frame();
  EXPECT_GT(lit(img, 100, 100, 300, 200), 300) << "glyphs are drawn";
  // The areas outside stop 5 pixels short of the box, which leaves room for soft glyph edges.
  EXPECT_EQ(lit(img, 0, 0, 1280, 95), 0) << "nothing above the box";
  EXPECT_EQ(lit(img, 0, 205, 1280, 720), 0) << "nothing below it";
  EXPECT_EQ(lit(img, 100, 100, 140, 200), 0) << "centred: the left edge stays clear";
}

TEST_F(UiDrawTest, PressedButtonsShrinkAndDisabledOnesAreGreyed) {
  // Both state colours are white, so a change in the picture comes from the shrinking or the
  // greying and not from a tint.
  mountUi(std::string(R"({"name": "B", )") + kBox + R"(, {"type": "Image", "fields": {"color": [1, 0, 0]}},
      {"type": "Button", "fields": {"pressedColor": [1, 1, 1], "disabledColor": [1, 1, 1]}}]})");
  EXPECT_TRUE(near(frame(), 103, 150, {255, 0, 0}, 2));
  ui->pointerDown({200, 150});
  auto pressed = frame();
  // The point is 97 pixels from the centre of a box 100 pixels to each side, so it goes black once
  // the button is drawn at less than 97 percent.
  EXPECT_TRUE(near(pressed, 103, 150, {0, 0, 0}, 2)) << "the pressed button draws a little smaller";
  EXPECT_TRUE(near(pressed, 200, 150, {255, 0, 0}, 2));
  // Released before it is disabled, so that the last picture shows the disabled state alone.
  ui->pointerUp({200, 150});
  object("/Canvas/B").getComponent<eng::Button>()->setInteractable(false);
  Rgb grey = pixel(frame(), 200, 150);
  // The enabled button is pure red, a difference of 255 between red and green.
  EXPECT_LT(grey[0] - grey[1], 150) << "a disabled button loses most of its colour";
}

TEST_F(UiDrawTest, ScrollViewsClipTheirContent) {
  // The content is 400 pixels each way in a view of 200 x 100, so it must be cut on both axes.
  mountUi(std::string(R"({"name": "View", )") + kBox + R"(, {"type": "ScrollView"}], "children": [
      {"name": "Content", "components": [{"type": "UiRect", "fields": {"size": [400, 400]}},
        {"type": "Image", "fields": {"color": [0, 0, 1]}}]}]})");
  auto img = frame();
  EXPECT_TRUE(near(img, 200, 150, {0, 0, 255}, 2));
  EXPECT_TRUE(near(img, 200, 90, {0, 0, 0}, 2)) << "the content reaches here but is cut off";
  // The view ends at x = 300, so this point is 20 pixels past its right edge.
  EXPECT_TRUE(near(img, 320, 150, {0, 0, 0}, 2));
}

TEST_F(UiDrawTest, SlidersShowTheirValue) {
  mountUi(std::string(R"({"name": "S", )") + kBox + R"(, {"type": "Slider", "fields": {"value": 0.25}}]})");
  auto img = frame();
  // With the value at 0.25 the knob is at 100 + 0.25 * 200 = 150; the two points lie on either
  // side of it, clear of the knob.
  Rgb filled = pixel(img, 120, 150), empty = pixel(img, 260, 150);
  EXPECT_GT(filled[0], 200) << "the track is filled up to the value";
  EXPECT_LT(empty[0], 60);
  EXPECT_TRUE(near(img, 150, 150, {255, 255, 255}, 2)) << "the knob sits at a quarter of the way";
}

}  // namespace
