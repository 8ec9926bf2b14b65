// --screenshot: the last frame as a PNG the right way up.
#include <filesystem>

#include "GlFixture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

using namespace gltest;

namespace {

// Both tests draw a frame through the fixture's engine before they call writeScreenshot, since it
// takes no picture and works on what was last drawn.
class ScreenshotTest : public GlFixture {};

TEST_F(ScreenshotTest, WritesTheFrameAs1280x720PngTopRowFirst) {
  // Green across the top 100 rows, blue below.
  mount(R"({"objects": [
    {"name": "Cam", "components": [{"type": "Camera", "fields": {"clearMode": "color", "clearColor": [0, 0, 1]}}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
      {"name": "Strip", "components": [{"type": "UiRect", "fields": {"anchor": "topStretch", "pivot": [0.5, 1], "size": [0, 100]}},
                                       {"type": "Image", "fields": {"color": [0, 1, 0]}}]}]}]})");
  engine().frame(1.0 / 60);
  // The process id in the name keeps test runs going on side by side from overwriting each other's
  // file.
  auto file = std::filesystem::temp_directory_path() / ("shot-" + std::to_string(getpid()) + ".png");
  std::string error;
  ASSERT_TRUE(eng::writeScreenshot(file, 1280, 720, error)) << error;
  int w = 0, h = 0, n = 0;
  // The last argument makes the decoder give three bytes a pixel whatever the file holds, which is
  // the stride that `at` counts on.
  unsigned char* data = stbi_load(file.string().c_str(), &w, &h, &n, 3);
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 720);
  auto at = [&](int x, int y) {
    return Rgb{data[(y * w + x) * 3], data[(y * w + x) * 3 + 1], data[(y * w + x) * 3 + 2]};
  };
  // Row 10 lies in the strip's rows 0 to 99 and row 700 below them, so a picture written bottom
  // row first would swap the two colours.
  EXPECT_EQ(at(640, 10), (Rgb{0, 255, 0}));
  EXPECT_EQ(at(640, 700), (Rgb{0, 0, 255}));
  stbi_image_free(data);
  std::filesystem::remove(file);
}

TEST_F(ScreenshotTest, AnUnwritablePathIsReportedNotIgnored) {
  engine().frame(1.0 / 60);
  std::string error;
  EXPECT_FALSE(eng::writeScreenshot("/nonexistent-dir/shot.png", 1280, 720, error));
  EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos);
}

}  // namespace
