// The sandbox ads drawn over the game, and the close button working with a pointer.
#include "GlFixture.h"
#include "engine/ads/AdOverlayLayout.h"
#include "engine/ads/AdsSandbox.h"
#include "engine/ads/InterstitialAd.h"
#include "engine/ads/RewardedAd.h"
#include "engine/render/gl/OverlayClicks.h"

using namespace gltest;

namespace {

class AdOverlayTest : public GlFixture {
 protected:
  void SetUp() override {
    GlFixture::SetUp();
    // A skip in the base SetUp only returns from that function, and without a window there is no
    // renderer to set up for.
    if (IsSkipped()) return;
    ads = &eng::AdsSandbox::install(engine());
    ads->setHeadless(false);
    ads->initialize([](const eng::AdsInitStatus&) {});
    mount(
        R"({"objects": [{"name": "Cam", "components": [{"type": "Camera", "fields": {"clearMode": "color", "clearColor": [0, 0, 0]}}]}]})");
    run(0.1);  // the network is up
  }
  void run(double seconds) {
    // Time passes in whole frames of 0.1 s, at least one for a positive span. Rounding can add a
    // frame: ten steps sum to just under 1, so run(1) takes eleven.
    for (double t = 0; t < seconds; t += 0.1) engine().frame(0.1);
  }
  eng::AdsSandbox* ads = nullptr;
};

TEST_F(AdOverlayTest, BannersAreFramedBoxesAtTheirPositionAndSize) {
  eng::BannerView banner = ads->createBanner("banner-unit", eng::AdSize::standard(), eng::BannerPosition::Bottom);
  ads->loadBanner(banner.id(), {});
  run(1);
  ASSERT_FALSE(ads->banners().empty());
  eng::ScreenRect r = eng::AdOverlayLayout{{1280, 720}}.banner(ads->banners().front());
  EXPECT_NEAR(r.width, 640, 0.5) << "320 units at 2 pixels each on a 720-pixel-high window";
  EXPECT_NEAR(r.y + r.height, 720, 0.5);
  auto img = eng::captureFrame(1280, 720);
  // The probe sits 200 pixels left of the window's centre, inside the 640-pixel-wide box.
  EXPECT_GT(pixel(img, 640 - 200, int(r.y + r.height / 2))[0], 200) << "a light box";
  EXPECT_LT(pixel(img, int(r.x) + 1, int(r.y + r.height / 2))[0], 60) << "with a dark frame";
  EXPECT_TRUE(near(img, 100, 360, {0, 0, 0}, 2)) << "and nothing elsewhere";
  ads->hideBanner(banner.id());
  run(0.1);
  // The same pixel that was light is back to the camera's black one frame after hiding.
  EXPECT_TRUE(near(eng::captureFrame(1280, 720), 640 - 200, int(r.y + r.height / 2), {0, 0, 0}, 2));
}

TEST_F(AdOverlayTest, InterstitialCoversTheScreenAndClosesWithItsButtonOnceAllowed) {
  std::optional<eng::InterstitialAd> ad;
  int closed = 0;
  // The result arrives through the callback while frames run, so the ad must not be used before
  // the run below.
  ads->loadInterstitial("inter-unit", {},
                        [&](std::optional<eng::InterstitialAd> a, std::optional<eng::AdError>) { ad = a; });
  run(1);
  // Stops the test here if loading failed, since the lines below dereference the optional.
  ASSERT_TRUE(ad);
  eng::FullScreenAdEvents events;
  events.closed = [&] { ++closed; };
  ad->setEvents(events);
  ads->show(ad->id(), {});
  run(0.2);
  auto img = eng::captureFrame(1280, 720);
  Rgb corner = pixel(img, 5, 5), centre = pixel(img, 640, 500);
  EXPECT_LT(corner[0] + corner[1] + corner[2], 60) << "a dark backdrop over the game";
  EXPECT_GT(centre[0], 150) << "the ad's card";

  // Presses and releases are handed in directly, in window pixels, so no real pointer is needed.
  eng::OverlayClicks clicks(engine(), window());
  eng::AdOverlayLayout layout{{1280, 720}};
  eng::Vec2 close = layout.closeButton().centre();
  // A click before the button is up must be dropped, not kept for later: the ad is still open
  // after the next frame, and again after 2.5 s more.
  clicks.press(close);
  clicks.release(close);
  run(0.1);
  EXPECT_TRUE(ads->fullScreen()) << "too early: the close button is not up yet";
  run(2.5);
  // Both ends of the click count: this press is on the button, but the release lands on the card.
  clicks.press(close);
  clicks.release({640, 500});
  run(0.1);
  EXPECT_TRUE(ads->fullScreen()) << "a press that slides off the button does not close";
  EXPECT_GT(pixel(eng::captureFrame(1280, 720), int(close.x) - 22, int(close.y))[0], 200) << "the button is up";
  clicks.press(close);
  clicks.release(close);
  run(0.1);
  EXPECT_FALSE(ads->fullScreen());
  // Three presses were made on the button's spot, yet the ad closed and reported it just once.
  EXPECT_EQ(closed, 1);
  EXPECT_TRUE(near(eng::captureFrame(1280, 720), 5, 5, {0, 0, 0}, 2)) << "the game shows again";
}

TEST_F(AdOverlayTest, RewardedVideoCountsDownWithAFillingBar) {
  std::optional<eng::RewardedAd> ad;
  int rewards = 0;
  ads->loadRewarded("reward-unit", {}, [&](std::optional<eng::RewardedAd> a, std::optional<eng::AdError>) { ad = a; });
  run(1);
  ASSERT_TRUE(ad);
  ads->show(ad->id(), [&](const eng::AdReward&) { ++rewards; });
  eng::ScreenRect bar = eng::AdOverlayLayout{{1280, 720}}.progressBar();
  // Reads the picture as it stands, without running a frame. The pixel is taken halfway down the
  // bar, and yellow means strong red and green with little blue.
  auto yellowAt = [&](float fraction) {
    Rgb p = pixel(eng::captureFrame(1280, 720), int(bar.x + bar.width * fraction), int(bar.y + bar.height / 2));
    return p[0] > 200 && p[1] > 150 && p[2] < 100;
  };
  run(1.5);
  EXPECT_TRUE(yellowAt(0.1));
  EXPECT_FALSE(yellowAt(0.9)) << "most of the video is still to play";
  // With the 1.5 s above, the video has now had about 5.5 s, enough to fill the bar past nine
  // tenths.
  run(4);
  EXPECT_TRUE(yellowAt(0.9)) << "played to the end";
  // The first half guards the second, as fullScreen() is empty when no ad is showing.
  ASSERT_TRUE(ads->fullScreen() && ads->fullScreen()->rewardEarned);
  eng::OverlayClicks clicks(engine(), window());
  eng::Vec2 close = eng::AdOverlayLayout{{1280, 720}}.closeButton().centre();
  clicks.press(close);
  clicks.release(close);
  run(0.1);
  EXPECT_FALSE(ads->fullScreen());
  // Checked only after closing, so this fixes the number of rewards, not the moment the callback
  // runs.
  EXPECT_EQ(rewards, 1);
}

}  // namespace
