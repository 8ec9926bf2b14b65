// The sandbox ads as an overlay layer, without a window: what it draws and what presses do.
#include <algorithm>
#include <gtest/gtest.h>

#include "SandboxFixture.h"
#include "engine/ads/AdOverlayLayout.h"
#include "engine/render/OverlayLayers.h"

namespace adstest {
namespace {

// Painting, pressing and the layout all use this one size; a layout made for another size would
// put the click points off their targets.
const eng::Vec2 kScreen{1280, 720};

// Keeps the texts drawn and counts the shapes.
struct RecordingCanvas final : eng::OverlayCanvas {
  // Clipping is ignored, so shapes and texts count even where a real canvas would cut them away.
  void clip(std::optional<eng::ScreenRect>) override {}
  void rect(const eng::ScreenRect&, const eng::Color&) override { ++shapes; }
  void frame(const eng::ScreenRect&, float, const eng::Color&) override { ++shapes; }
  void fan(const std::vector<eng::Vec2>&, const eng::Color&) override { ++shapes; }
  void text(std::string_view t, float, const eng::ScreenRect&, eng::TextAlignment, const eng::Color&) override {
    // The view is copied into a string, as the caller's characters need not outlive the call.
    texts.emplace_back(t);
  }
  bool drew(const std::string& t) const { return std::find(texts.begin(), texts.end(), t) != texts.end(); }
  int shapes = 0;
  std::vector<std::string> texts;
};

class AdOverlayLayerTest : public SandboxFixture {
 protected:
  // The 2 second close delay is what the tests build on: it gives the text "Close in 2 s", and a
  // wait of 2.5 seconds is enough to bring the button up.
  void SetUp() override {
    eng::AdsSandboxConfig config;
    config.closeButtonSeconds = 2;
    ads.setConfig(config);
    ads.setHeadless(false);
    initialize();
  }
  RecordingCanvas painted() {
    RecordingCanvas canvas;
    layers().paint(kScreen, canvas);
    return canvas;
  }
  // Takes the press and the release as separate points so a test can slide between targets, then
  // runs a frame before the caller looks at the outcome.
  void click(eng::Vec2 down, eng::Vec2 up) {
    layers().press(down, kScreen);
    layers().release(up, kScreen);
    frames(1);
  }
  eng::OverlayLayers& layers() { return *engine.system<eng::OverlayLayers>(); }
  eng::AdOverlayLayout layout{kScreen};
};

TEST_F(AdOverlayLayerTest, InstallingTheSandboxRegistersItsAdsAsALayer) {
  ASSERT_NE(engine.system<eng::OverlayLayers>(), nullptr);
  EXPECT_EQ(painted().shapes, 0) << "no ad on screen, nothing drawn";
  auto ad = interstitial();
  ad.show();
  frames(1);
  RecordingCanvas canvas = painted();
  EXPECT_GT(canvas.shapes, 0);
  EXPECT_TRUE(canvas.drew("Interstitial ad"));
  EXPECT_TRUE(canvas.drew("Close in 2 s"));
}

// Walks one ad through its life in order; the click count carries over from step to step, so
// moving a step changes the numbers expected after it.
TEST_F(AdOverlayLayerTest, APressMustStartAndEndOnTheSameTarget) {
  int clicked = 0, closed = 0;
  auto ad = interstitial();
  eng::FullScreenAdEvents events;
  events.clicked = [&] { ++clicked; };
  events.closed = [&] { ++closed; };
  ad.setEvents(events);
  ad.show();
  frames(1);
  eng::Vec2 close = layout.closeButton().centre(), picture = layout.fullScreenPanel().centre();

  // Only one frame has passed since the ad was shown, so this press lands on the picture and
  // counts as the first click.
  click(close, close);
  EXPECT_TRUE(ads.fullScreen()) << "the close button is not up yet";
  EXPECT_EQ(clicked, 1) << "until it is, its place is part of the ad's picture";
  seconds(2.5);
  // One slide in each direction: neither the target pressed first nor the one released on may
  // react, so the count stays at 1 and the ad stays open.
  click(close, picture);
  click(picture, close);
  EXPECT_TRUE(ads.fullScreen()) << "presses that slide between targets do nothing";
  EXPECT_EQ(clicked, 1);
  click(picture, picture);
  EXPECT_EQ(clicked, 2);
  // The point (2, 2) is at the very corner of the screen, outside the ad's panel.
  click({2, 2}, {2, 2});
  EXPECT_EQ(clicked, 2) << "the backdrop outside the picture is not the ad";
  click(close, close);
  EXPECT_FALSE(ads.fullScreen());
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace adstest
