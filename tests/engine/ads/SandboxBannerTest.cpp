/*
 * Checks how sandbox banners load, appear, raise events and get logged, with frames of 0.02 s
 * stepped by hand. Most tests create their view through bannerWithEvents(), whose handlers append
 * to the shared events list, and some read the sandbox's side back through state(). Events are
 * raised through the main-thread executor, so a test has to run frames before it looks at the
 * list.
 */
#include <gtest/gtest.h>

#include "SandboxFixture.h"

namespace adstest {
namespace {

using eng::AdsVerb;

class SandboxBannerTest : public SandboxFixture {
 protected:
  void SetUp() override {
    ads.setRaiseAdEventsOnMainThread(true);
    // Uses up one frame, which is why the first request in the log test is stamped 0.020.
    initialize();
  }

  eng::BannerView bannerWithEvents(eng::AdSize size = eng::AdSize::standard(),
                                   eng::BannerPosition at = eng::BannerPosition::TopLeft) {
    auto view = ads.createBanner("u/banner", size, at);
    eng::BannerEvents e;
    e.loaded = [this] { events.push_back("loaded"); };
    e.loadFailed = [this](const eng::AdError& err) { events.push_back("failed " + err.message); };
    e.paid = [this](const eng::AdValue& v) {
      events.push_back("paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
    };
    view.setEvents(e);
    return view;
  }

  // Finds the view by id among the sandbox's banners and returns a copy, so call it again after
  // each change. It throws once the view is destroyed.
  eng::BannerState state(const eng::BannerView& view) {
    for (const auto& b : ads.banners())
      if (b.id == view.id()) return b;
    throw std::runtime_error("no such banner");
  }

  std::vector<std::string> events;
};

TEST_F(SandboxBannerTest, AViewIsOnScreenWhenItIsVisibleAndFilled) {
  auto view = bannerWithEvents({215, 215}, eng::BannerPosition::BottomRight);
  EXPECT_TRUE(state(view).visible);
  EXPECT_FALSE(state(view).onScreen());
  EXPECT_EQ(state(view).size, (eng::AdSize{215, 215}));
  EXPECT_EQ(state(view).position, eng::BannerPosition::BottomRight);

  view.load(eng::AdRequest{});
  // Hidden before the fill arrives, so filled and on screen can be told apart.
  view.hide();
  seconds(0.5);
  EXPECT_TRUE(state(view).filled);
  EXPECT_FALSE(state(view).onScreen());
  EXPECT_EQ(events, std::vector<std::string>{"loaded"});  // hidden: no impression, nothing paid yet

  view.show();
  view.hide();
  view.show();
  frames(1);
  EXPECT_TRUE(state(view).onScreen());
  EXPECT_EQ(events, (std::vector<std::string>{"loaded", "paid 1000 USD"}));  // one impression per fill
}

TEST_F(SandboxBannerTest, AFailedLoadKeepsTheViewAndReportsTheError) {
  // Scripted for the unit before the view exists; the first load uses it up, so the second load on
  // the same view fills.
  ads.failNextLoad("u/banner", "Network error");
  auto view = bannerWithEvents();
  view.load(eng::AdRequest{});
  seconds(0.5);
  EXPECT_EQ(events, std::vector<std::string>{"failed Network error"});
  EXPECT_FALSE(state(view).filled);
  view.load(eng::AdRequest{});
  seconds(0.5);
  EXPECT_TRUE(state(view).onScreen());
}

TEST_F(SandboxBannerTest, ADestroyedViewLeavesTheScreenAndHearsNothingMore) {
  auto view = bannerWithEvents();
  view.load(eng::AdRequest{});
  view.destroy();
  seconds(1);
  EXPECT_TRUE(ads.banners().empty());
  EXPECT_TRUE(events.empty());
  // Calls on a destroyed view are recorded as misuses, one for each call, and write no show
  // record.
  view.show();
  view.hide();
  EXPECT_EQ(ads.misuses().size(), 2u);
  EXPECT_EQ(count(AdsVerb::Show), 0u);
}

TEST_F(SandboxBannerTest, EventsQueuedForAViewDestroyedBeforeDeliveryAreDropped) {
  auto view = bannerWithEvents();
  view.load(eng::AdRequest{});
  // 0.48 s is 24 frames, one short of the 0.5 s latency, so the next frame completes the load.
  seconds(0.48);
  // The load completes in this frame's network step; destroying the view from a task queued before it
  // runs ahead of the loaded event.
  ads.runOnMainThread([&] { view.destroy(); });
  frames(1);
  // The network still records the load as completed; only the delivery to the view is dropped.
  EXPECT_EQ(count(AdsVerb::Loaded), 1u);
  EXPECT_TRUE(events.empty());
}

TEST_F(SandboxBannerTest, BannerLinesCarryTheirSizeAndPosition) {
  auto view = ads.createBanner("u/native", {215, 215}, eng::BannerPosition::BottomRight);
  view.load(eng::AdRequest{});
  seconds(0.5);
  // No frame runs after the load completes at 0.020 + 0.5 s, so show and destroy carry the same
  // 0.520 stamp.
  view.show();
  view.destroy();
  EXPECT_EQ(lines(), (std::vector<std::string>{"0.020 request banner u/native 215x215 bottom-right",
                                               "0.520 loaded banner u/native 215x215 bottom-right",
                                               "0.520 show banner u/native 215x215 bottom-right",
                                               "0.520 destroy banner u/native 215x215 bottom-right"}));
}

}  // namespace
}  // namespace adstest
